// The language chooser: building the entries, choosing a language, closing with the back key.

#include "meta/MessageSetting.h"
#include "screens/MessagePauseGame.h"
#include "state/AllLanguages.h"
#include "state/ButtonLanguage.h"
#include "state/MessageListLanguage.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qv;

// Puts a hand-made language dialog, settings box and pause box into the sandbox world, then shows
// the list, taps entries and sends keys to see what changes around them. The item made in SetUp is
// the template the list grows from, so entries are read back as children of the content object.
// The language table is shared beyond one test, which is why it is loaded before each test and
// again after it.
const std::filesystem::path kAssets = std::filesystem::path(QV_SOURCE_DIR) / "assets";

class LanguageChooser : public qv::test::GameTest {
protected:
    void SetUp() override {
        AllLanguages::Load(kAssets, 300);
        engine::World& world = sandbox.World();
        engine::GameObject& dialog = world.CreateObject("ListLanguage");
        chooser = &dialog.AddComponent<MessageListLanguage>();
        auto controller = std::make_shared<engine::AnimatorController>("ListLanguage");
        controller->AddState("Shown", nullptr);
        controller->AddState("Closed", nullptr);
        // Leaving from "Any" lets TriClose reach Closed from whatever state is playing; the back
        // key test relies on this.
        controller->AddTransition("Any", "Closed", {.trigger = "TriClose"});
        animator = &dialog.AddComponent<engine::Animator>(controller);
        engine::GameObject& title = world.CreateObject("Title", &dialog.transform());
        chooser->textTitle = &title.AddComponent<engine::Text>();
        engine::GameObject& content = world.CreateObject("Content", &dialog.transform());
        chooser->contentList = &content.transform();
        engine::GameObject& item = world.CreateObject("Item", &content.transform());
        // The template needs a button, an "Avatar" image and a "Name" text: the tests look both
        // children up by these exact names in each entry.
        item.AddComponent<ButtonLanguage>();
        world.CreateObject("Avatar", &item.transform()).AddComponent<engine::Image>();
        world.CreateObject("Name", &item.transform()).AddComponent<engine::Text>();

        engine::GameObject& settings = world.CreateObject("Setting");
        setting = &settings.AddComponent<MessageSetting>();
        setting->textLanguage = &world.CreateObject("Code", &settings.transform()).AddComponent<engine::Text>();
        // The tap test reads the labels of this box and the pause box to see that a chosen
        // language reaches them through the chooser's two box fields.
        chooser->settingBox = &settings;
        engine::GameObject& pauseBox = world.CreateObject("Pause");
        pause = &pauseBox.AddComponent<MessagePauseGame>();
        pause->textSetting = &world.CreateObject("Setting", &pauseBox.transform()).AddComponent<engine::Text>();
        pause->textGoHome = &world.CreateObject("Home", &pauseBox.transform()).AddComponent<engine::Text>();
        chooser->pauseBox = &pauseBox;
    }
    // Puts the packaged table back, since one test loads an altered copy that would otherwise stay
    // in place for whatever runs next.
    void TearDown() override { AllLanguages::Load(kAssets, 300); }

    // Returns the content's children in order, template included. Copies marked for destruction
    // still count until the frame ends, so after a rebuild a frame must be stepped before calling
    // this.
    std::vector<engine::GameObject*> Entries() const {
        std::vector<engine::GameObject*> entries;
        for (int i = 0; i < chooser->contentList->childCount(); ++i) {
            entries.push_back(&chooser->contentList->GetChild(i)->gameObject());
        }
        return entries;
    }
    static std::string NameOf(const engine::GameObject& entry) {
        return entry.transform().Find("Name")->gameObject().GetComponent<engine::Text>()->text;
    }

    // These point at components held by the sandbox world's objects; they are set in SetUp and own
    // nothing.
    MessageListLanguage* chooser = nullptr;
    engine::Animator* animator = nullptr;
    MessageSetting* setting = nullptr;
    MessagePauseGame* pause = nullptr;
};

TEST_F(LanguageChooser, ListsEveryLanguageInItsOwnFontAndRebuildsWithoutDuplicates) {
    Modules::indexLanguage = 2;  // French: the title follows it, the names do not
    chooser->StartShowMessage();
    sandbox.Driver().StepFrame();
    chooser->StartShowMessage();  // a second build destroys the first one's copies at frame end
    sandbox.Driver().StepFrame();

    EXPECT_EQ(chooser->textTitle->text, AllLanguages::Text("menuLanguage", 2));
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 11u);
    EXPECT_EQ(entries[0]->name(), "Item");  // the template is the first entry
    const LanguageTable& table = AllLanguages::Table();
    // With all languages supported, position and language index agree, so entry i can be checked
    // against row i of each table list.
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(NameOf(*entries[i]), table.listLanguage()[i]);
        const auto* name = entries[i]->transform().Find("Name")->gameObject().GetComponent<engine::Text>();
        EXPECT_EQ(name->font.name, table.listFontLangA()[i]) << i;
        const auto* flag = entries[i]->transform().Find("Avatar")->gameObject().GetComponent<engine::Image>();
        EXPECT_EQ(flag->sprite, engine::Sprite::Named(table.listIconLang()[i])) << i;
        EXPECT_EQ(entries[i]->GetComponent<ButtonLanguage>()->indexLang, i);
    }
}

TEST_F(LanguageChooser, ATapSavesAndAppliesTheLanguageAndCloses) {
    chooser->StartShowMessage();
    sandbox.Driver().StepFrame();
    Entries()[9]->GetComponent<ButtonLanguage>()->ClickButton();  // Chinese

    EXPECT_EQ(Modules::indexLanguage, 9);
    // What is saved is the short code, not the index: entry 9 stores "CN".
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "CN");
    EXPECT_EQ(setting->textLanguage->text, "CN");
    EXPECT_EQ(pause->textSetting->text, AllLanguages::Text("playSetting", 9));
    EXPECT_EQ(pause->textGoHome->text, AllLanguages::Text("playGoHome", 9));
    EXPECT_EQ(pause->textGoHome->font, AllLanguages::FontA(9));
    // No frame is stepped after the tap, so the check sees the trigger itself rather than the
    // Closed state it leads to.
    EXPECT_TRUE(animator->IsTriggerSet("TriClose"));

    // A message naming no language changes nothing.
    chooser->gameObject().SendMessage("ChangeLanguage", 11);
    // Indexes run from 0 to 10, so 11 is the first past the end, and the index stays at the tapped
    // 9.
    EXPECT_EQ(Modules::indexLanguage, 9);
}

TEST_F(LanguageChooser, AnUnsupportedLanguageGetsNoEntryAndTheOthersKeepTheirIndexes) {
    nlohmann::json file = nlohmann::json::parse(qv::test::ReadFile(kAssets / "lang/all_languages.json"));
    file["languages"][3]["support"] = false;  // German
    qv::test::TempFolder folder;
    // Load takes the assets root, so the copy keeps the "lang" folder below it; only the language
    // file is then overwritten.
    std::filesystem::copy(kAssets / "lang", folder / "lang");
    qv::test::WriteFile(folder / "lang/all_languages.json", file.dump());
    AllLanguages::Load(folder.Path(), 300);

    chooser->StartShowMessage();
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(NameOf(*entries[3]), "Español");
    // Without German (3), Spanish moves up to position 3 but keeps language index 4, so tapping
    // position 3 must select 4.
    entries[3]->GetComponent<ButtonLanguage>()->ClickButton();
    EXPECT_EQ(Modules::indexLanguage, 4);
}

TEST_F(LanguageChooser, TheBackKeyClosesTheDialogWhetherEscapeOrThePhonesBackSendsIt) {
    for (const char* key : {"Escape", "Back"}) {
        // The first key leaves the dialog in Closed; without going back to Shown the second key
        // would have nothing to close.
        animator->Play("Shown");
        sandbox.Driver().StepFrame();
        EXPECT_EQ(animator->currentStateName(), "Shown") << key;
        sandbox.Driver().KeyDown(key);
        sandbox.Driver().StepFrame();
        EXPECT_EQ(animator->currentStateName(), "Closed") << key;
        sandbox.Driver().KeyUp(key);
        sandbox.Driver().StepFrame();
    }
}

}  // namespace
