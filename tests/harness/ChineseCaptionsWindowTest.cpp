// The game on a Chinese system, in its window: the language detection picks Chinese on the first
// start, and the pause box's captions (from text ids) show their Chinese text inside their buttons.
#include "tests/support/window/WindowHarness.h"
#include "tests/support/window/KeepScreenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using qv::test::UiWidget;
using qv::test::WindowHarness;

constexpr std::string_view kPauseBox = "MainGame/CanvasMainGame/MesPauseGame/Box/";

// The system language for the game, set while the test runs and put back after.
class SystemLanguageOverride final {
public:
    explicit SystemLanguageOverride(const char* locale) {
        if (const char* old = std::getenv("LC_ALL")) previous = old;
        setenv("LC_ALL", locale, 1);
    }
    ~SystemLanguageOverride() {
        if (previous) setenv("LC_ALL", previous->c_str(), 1);
        else unsetenv("LC_ALL");
    }
    SystemLanguageOverride(const SystemLanguageOverride&) = delete;
    SystemLanguageOverride& operator=(const SystemLanguageOverride&) = delete;

private:
    std::optional<std::string> previous;
};

struct Ink {
    int left = 0, right = -1, top = 0, bottom = -1;
    bool empty() const { return right < left; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// The white caption's ink inside a button's rectangle (the button itself is coloured).
Ink CaptionInk(const engine::gl::PixelImage& shot, const UiWidget& button) {
    Ink ink{button.left + button.width, button.left - 1, button.top + button.height, button.top - 1};
    for (int y = button.top; y < button.top + button.height; ++y) {
        for (int x = button.left; x < button.left + button.width; ++x) {
            const glm::u8vec4 p = shot.At(x, y);
            if (p.r < 235 || p.g < 235 || p.b < 235) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

std::string Describe(const UiWidget& button, const Ink& ink) {
    return std::to_string(button.left) + "," + std::to_string(button.top) + "," + std::to_string(button.width) + "," +
           std::to_string(button.height) + ":" + std::to_string(ink.left) + "," + std::to_string(ink.top) + "," +
           std::to_string(ink.right) + "," + std::to_string(ink.bottom) + ";";
}

TEST(ChineseCaptionsWindowTest, ThePauseBoxShowsItsCaptionsInChineseInsideTheirButtons) {
    const SystemLanguageOverride chinese("zh_CN.UTF-8");
    WindowHarness harness;
    std::string error;
    ASSERT_TRUE(harness.Start({.executable = QV_GAME_EXECUTABLE}, error)) << error;
    ASSERT_TRUE(harness.WaitForLog("game state over -> menu")) << harness.Output();
    ASSERT_TRUE(harness.Click("MainGame/CanvasMainGame/ContainUIMenu/ButtonPlay", error)) << error;
    ASSERT_TRUE(harness.WaitForLog("game state start -> play")) << harness.Output();
    ASSERT_TRUE(harness.PressKey("Escape", error)) << error;
    ASSERT_TRUE(harness.WaitForLog("run paused")) << harness.Output();
    ASSERT_TRUE(harness.WaitForWidget(std::string(kPauseBox) + "ButtonHome")) << harness.Output();
    // The box scales and fades open on unscaled time, and the rectangles file follows it frame by
    // frame: screenshots (a bounded number, each a frame or more apart) until the captions' ink
    // and the buttons' rectangles stay as they were.
    std::optional<engine::gl::PixelImage> shot;
    std::optional<UiWidget> setting, home;
    std::string settled;
    for (int attempt = 0; attempt < 300; ++attempt) {
        shot = harness.Screenshot();
        const auto rects = harness.Rects();
        if (!shot || !rects) continue;
        const UiWidget* s = rects->Find(std::string(kPauseBox) + "ButtonSetting");
        const UiWidget* h = rects->Find(std::string(kPauseBox) + "ButtonHome");
        if (!s || !h) continue;
        const Ink a = CaptionInk(*shot, *s), b = CaptionInk(*shot, *h);
        const std::string now = Describe(*s, a) + Describe(*h, b);
        if (!a.empty() && !b.empty() && now == settled) {
            setting = *s;
            home = *h;
            break;
        }
        settled = now;
    }
    ASSERT_TRUE(setting && home) << "the pause box never settled\n" << harness.Output();
    ASSERT_TRUE(shot);
    qv::test::KeepScreenshot(*shot, "pause_box_chinese.png");
    for (const UiWidget* button : {&*setting, &*home}) {
        const Ink ink = CaptionInk(*shot, *button);
        ASSERT_FALSE(ink.empty()) << button->path << "\n" << harness.Output();
        // Nothing cut: the caption's ink stands clear of its button's edges.
        EXPECT_GT(ink.left, button->left + 2) << button->path;
        EXPECT_LT(ink.right, button->left + button->width - 3) << button->path;
        EXPECT_GT(ink.top, button->top + 2) << button->path;
        EXPECT_LT(ink.bottom, button->top + button->height - 3) << button->path;
        // Two ideographs ("设置", "主页"), about as tall as they are wide each, not a Latin word
        // ("SETTINGS", "HOME") of capitals much wider than tall.
        EXPECT_LT(ink.width(), 3 * ink.height()) << button->path;
    }
}

}  // namespace
