/*
 * Builds the language chooser's rows from the language table and applies the language picked.
 * StartShowMessage clears old rows and fills new ones through FillEntry, which gives each row's
 * button its language index. ChangeLanguage takes such an index, stores it, refreshes the other
 * screens and closes the dialog.
 */
#include "state/MessageListLanguage.h"

#include "meta/MessageSetting.h"
#include "screens/MessagePauseGame.h"
#include "screens/PageMainGame.h"
#include "state/AllLanguages.h"
#include "state/ButtonLanguage.h"
#include "state/Modules.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"

#include <glm/gtc/quaternion.hpp>

namespace qv {

namespace {
// The row template is found by this exact name; children of the list with another name are treated
// as old copies and destroyed.
constexpr const char* kTemplateName = "Item";
}  // namespace

const engine::MessageTable* MessageListLanguage::Messages() const {
    static const auto table =
        engine::MessageTable::Of<MessageListLanguage>({{"ChangeLanguage", &MessageListLanguage::ChangeLanguage}});
    return &table;
}

void MessageListLanguage::StartShowMessage() {
    const int current = Modules::indexLanguage;
    if (textTitle) {
        textTitle->font = AllLanguages::FontA(current);
        textTitle->text = AllLanguages::Text("menuLanguage", current);
    }
    if (!contentList) return;

    // The copies of an earlier build go; the template stays.
    engine::GameObject* itemTemplate = nullptr;
    for (int i = 0; i < contentList->childCount(); ++i) {
        engine::GameObject& child = contentList->GetChild(i)->gameObject();
        if (child.name() == kTemplateName) {
            // The first match becomes the template; a further child of the same name is neither
            // used nor destroyed.
            if (!itemTemplate) itemTemplate = &child;
        } else {
            world().Destroy(child);
        }
    }
    if (!itemTemplate) {
        engine::log::WarnOnce("language chooser: the entry list has no \"Item\" template");
        return;
    }

    const LanguageTable& table = AllLanguages::Table();
    const std::vector<bool> support = table.listSupport();
    const std::size_t count = table.listLanguage().size();
    for (std::size_t i = 0; i < count; ++i) {
        // A language past the end of the support list counts as supported.
        if (i < support.size() && !support[i]) continue;
        engine::GameObject* entry = itemTemplate;
        // Language 0 fills the template itself, and later languages get a copy of it. By then the
        // template may already hold language 0's flag and name, so FillEntry has to overwrite them
        // in each copy.
        if (i != 0) {
            entry = &world().Instantiate(*itemTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            entry->transform().SetParent(contentList.Get(), false);
        }
        // The table index is passed, not the row position: if language 3 is unsupported, the row
        // after language 2 carries index 4.
        FillEntry(*entry, static_cast<int>(i));
    }
}

// Fills whichever parts the row has; a missing child or component is skipped without a log line.
// The index must lie within the language list, because the name is read without a bounds check,
// and the loop in StartShowMessage ensures that.
void MessageListLanguage::FillEntry(engine::GameObject& entry, int index) {
    const LanguageTable& table = AllLanguages::Table();
    const auto i = static_cast<std::size_t>(index);
    if (engine::Transform* avatar = entry.transform().Find("Avatar")) {
        const auto flags = table.listIconLang();
        auto* image = avatar->gameObject().GetComponent<engine::Image>();
        if (image && i < flags.size()) image->sprite = engine::Sprite::Named(flags[i]);
    }
    if (engine::Transform* name = entry.transform().Find("Name")) {
        if (auto* text = name->gameObject().GetComponent<engine::Text>()) {
            // Each name in its own language's font, whatever the current language; a font list
            // shorter than the language list leaves the font as it is, as a short flag list does.
            if (i < table.listFontLangA().size()) text->font = AllLanguages::FontA(index);
            text->text = table.listLanguage()[i];
        }
    }
    if (auto* button = entry.GetComponent<ButtonLanguage>()) {
        button->indexLang = index;
        button->listLanguageBox = &gameObject();
    }
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
    // Indexes 0 to 10 pass; -1 or 11 leaves the setting, the save and the screens untouched.
    if (indexLang < 0 || indexLang >= LanguageTable::kLanguageCount) {
        engine::log::Warn("language chooser: no language {}; the language stays", indexLang);
        return;
    }
    // Set before the save and the refreshes, so that whatever reads the current language from here
    // on gets the new one.
    Modules::indexLanguage = indexLang;
    Modules::SaveSettingValue();
    if (settingBox) {
        if (auto* setting = settingBox->GetComponent<MessageSetting>()) setting->StartShowMessage();
    }
    if (pauseBox) {
        if (auto* pause = pauseBox->GetComponent<MessagePauseGame>()) pause->UpdateLanguages();
    }
    if (auto* mainPage = world().FindObjectOfType<PageMainGame>(true)) mainPage->ChangeAllLanguage();
    // The rows and title of this dialog are not rebuilt here; StartShowMessage sets the title in
    // the new language when it next runs.
    CloseListLanguage();
}

// Closing only fires the animator's trigger and plays the button sound; nothing here deactivates
// the object. Without an Animator the sound is all that happens.
void MessageListLanguage::CloseListLanguage() {
    engine::log::Info("dialog {} closed", gameObject().name());
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger("TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageListLanguage::Update() {
    const auto* input = world().GetService<engine::Input>();
    // A missing input service just means the key is ignored, and a dialog hidden through a parent
    // does not react to it either.
    if (input && input->GetKeyDown(engine::KeyCode::Escape) && gameObject().activeInHierarchy()) CloseListLanguage();
}

}  // namespace qv
