// Text entry: focus by click, a limit in characters (not bytes), deleting, submitting, losing focus.
#include "engine/ui/InputField.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Drives an InputField through simulated taps, typed text and keys, and checks its text, its
// focus, the hint's visibility and the events it raises. The fixture wires the field to a text and
// a placeholder beneath it, caps it at five characters and records submit and end-edit events
// separately, since an edit can end without a submit. Typed input takes effect when a frame is
// stepped, so each check follows a step or a tap.
struct NameField : qv::test::UiFixture {
    InputField* field = nullptr;
    Text* shown = nullptr;
    GameObject* hint = nullptr;
    std::vector<std::string> submitted, ended;

    void SetUp() override {
        UiFixture::SetUp();
        RectTransform& box = Panel("Name", {0, 0}, {400, 60});
        shown = &Box("Text", {0, 0}, {400, 60}, &box.transform()).gameObject().AddComponent<Text>();
        hint = &Box("Placeholder", {0, 0}, {400, 60}, &box.transform()).gameObject();
        field = &box.gameObject().AddComponent<InputField>();
        field->characterLimit = 5;
        field->textComponent = shown;
        field->placeholder = hint;
        field->onSubmit().AddListener([this](const std::string& s) { submitted.push_back(s); });
        field->onEndEdit().AddListener([this](const std::string& s) { ended.push_back(s); });
        // A target well clear of the field, which spans only 30 units above and below the centre.
        Panel("Elsewhere", {0, -300}, {100, 100});
    }
};

TEST_F(NameField, TypingFillsUpToTheLimitInCharactersAndReturnSubmits) {
    driver.TypeText("ignored");  // not focused yet
    // Uses up the early text while nothing has focus; otherwise it could still be waiting when the
    // tap focuses the field.
    driver.StepFrame();
    driver.Tap(At({0, 0}));
    ASSERT_TRUE(field->focused());

    driver.TypeText("h\xC3\xA9llo w\xC3\xB6rld");  // "héllo wörld": é is two bytes, one character
    driver.StepFrame();
    // Five characters but six bytes: a limit counted in bytes would have lost the final o.
    EXPECT_EQ(field->text(), "h\xC3\xA9llo");
    EXPECT_EQ(shown->text, field->text());
    EXPECT_FALSE(hint->activeSelf());

    driver.TypeText("\b\xFF\x01!");  // delete one; an invalid byte and a control character are dropped
    driver.StepFrame();
    // The backspace leaves four characters, which makes room for the exclamation mark as the
    // fifth.
    EXPECT_EQ(field->text(), "h\xC3\xA9ll!");

    driver.KeyDown("Return");
    driver.StepFrame();
    EXPECT_EQ(submitted, std::vector<std::string>{"h\xC3\xA9ll!"});
    // Return raises both events with the same text, and it also drops focus, so the zz typed below
    // goes nowhere.
    EXPECT_EQ(ended, submitted);
    EXPECT_FALSE(field->focused());
    driver.KeyUp("Return");
    driver.TypeText("zz");
    driver.StepFrame();
    EXPECT_EQ(field->text(), "h\xC3\xA9ll!");
}

TEST_F(NameField, PressingElsewhereEndsTheEditWithoutSubmitting) {
    driver.Tap(At({0, 0}));
    driver.TypeText("Ann");
    driver.StepFrame();
    driver.Tap(At({0, -300}));
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended, std::vector<std::string>{"Ann"});
    EXPECT_TRUE(submitted.empty());
}

TEST_F(NameField, CodeSetTextIsCutToTheLimitToo) {
    // Each character takes three bytes, so the cut must fall after byte 15 of 18. No focus or
    // frame is needed.
    field->SetText("\xE5\x90\x8D\xE5\x89\x8D\xE3\x82\x92\xE5\xA4\x89\xE3\x81\x88\xE3\x82\x8B");  // six CJK characters
    EXPECT_EQ(utf8::Length(field->text()), 5u);
    field->SetText("");
    EXPECT_TRUE(hint->activeSelf());
}

}  // namespace
