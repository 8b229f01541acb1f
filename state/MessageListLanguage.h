#pragma once
// The language chooser: lists every supported language with its flag and its own name in its
// own font; a tap makes that language current, saves it with the other settings, refreshes the
// settings dialog, the pause dialog and the main page, and closes the dialog. The back key closes
// it while it shows.
//
// The entries stand under `contentList`, which holds one template child "Item" (an image child
// "Avatar", a text child "Name", a ButtonLanguage). The template is the first entry; the others
// are copies, destroyed and made again each time the list is built.

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace qv {

class MessageListLanguage final : public engine::ComponentOf<MessageListLanguage> {
public:
    engine::Ref<engine::GameObject> settingBox;  // carries MessageSetting
    engine::Ref<engine::GameObject> pauseBox;    // carries MessagePauseGame
    engine::Ref<engine::Transform> contentList;
    engine::Ref<engine::Text> textTitle;

    void StartShowMessage();
    void ChangeLanguage(int indexLang);
    void CloseListLanguage();

    void Update() override;

    void DeclareRefs(engine::RefVisitor& v) override { v(settingBox, pauseBox, contentList, textTitle); }
    const engine::MessageTable* Messages() const override;

private:
    void FillEntry(engine::GameObject& entry, int index);
};

}  // namespace qv
