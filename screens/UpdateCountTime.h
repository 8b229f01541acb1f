#pragma once
// One number of the resume count-down. Its animation (on unscaled time, since the run's time
// stands still) calls UpdateValueCount once per number shown; after the last the run's time
// runs again, the count-down box hides and the number goes.

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace engine {
class MessageTable;
}

namespace qv {

class UpdateCountTime final : public engine::ComponentOf<UpdateCountTime> {
public:
    engine::Ref<engine::GameObject> parentMe;  // the count-down box
    int timeBegin = 3;                          // the number shown
    engine::Ref<engine::Text> myText;

    void Start() override;
    void UpdateValueCount();

    const engine::MessageTable* Messages() const override;
    void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, parentMe, timeBegin, myText); }

private:
    bool done = false;  // the last tick came: a late animation event changes nothing
};

}  // namespace qv
