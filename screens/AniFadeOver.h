#pragma once
// AniFadeOver: sits on a page's animated object and turns the events at the end of its opening
// and closing clips into FadeInOver and FadeOutOver on the page (`view`), through the page's own
// overrides. The dialog clips name the same moments OnDialogOpened and OnDialogClosed, so a
// dialog's animator finds its receivers here too; without a view the events end here.

#include "screens/BaseView.h"

#include "engine/core/World.h"

namespace qv {

class AniFadeOver final : public engine::ComponentOf<AniFadeOver> {
public:
    engine::Ref<BaseView> view;

    void FadeInOver();
    void FadeOutOver();

    const engine::MessageTable* Messages() const override;
    void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, view); }
};

}  // namespace qv
