// Plain widget state the renderer and the pages read: fill amounts, sprites, rich text, toggles, sliders.
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteHolder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

#include <cmath>
#include <limits>

using namespace engine;
using qv::test::UiFixture;

namespace {

// Infinity and NaN are in the table because a clamp made of comparisons can let NaN through: it
// compares false with both bounds. Here NaN has a fixed result, 0, while infinity ends at the
// upper bound like 1.7.
TEST_F(UiFixture, FillAmountIsClampedToZeroToOne) {
    Image& bar = Panel("Bar", {0, 0}, {10, 10}).gameObject().GetComponent<Image>()[0];
    const struct {
        float in, out;
    } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.35f, 0.35f}, {1.0f, 1.0f}, {1.7f, 1.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        bar.SetFillAmount(c.in);
        EXPECT_FLOAT_EQ(bar.fillAmount(), c.out) << c.in;
    }
}

TEST_F(UiFixture, SpriteHolderShowsAPictureByNumberAndKeepsTheImageOnABadNumber) {
    GameObject& icon = Panel("CoinIcon", {0, 0}, {10, 10}).gameObject();
    auto& holder = icon.AddComponent<SpriteHolder>();
    holder.sprites = {Sprite::Named("coin_normal"), Sprite::Named("coin_ranked")};
    Image& image = *icon.GetComponent<Image>();

    EXPECT_TRUE(holder.Show(1));
    EXPECT_EQ(image.sprite.name, "coin_ranked");
    // The capture has to exist before the failing Show, since the message is looked for in it
    // afterwards.
    log::Capture capture;
    // Numbers count from 0, so with two sprites 2 is the first one past the end. The failed call
    // must leave coin_ranked showing instead of blanking the image.
    EXPECT_FALSE(holder.Show(2));
    EXPECT_EQ(image.sprite.name, "coin_ranked");
    EXPECT_TRUE(holder.Get(-1).empty());
    EXPECT_TRUE(capture.Contains("no sprite 2"));
}

TEST(SpriteFromPicture, ARectangleReachingOutsideIsCutToThePicture) {
    auto picture = std::make_shared<Picture>(Picture{64, 32, std::vector<std::uint8_t>(64 * 32 * 4)});
    const Sprite s = Sprite::FromPicture(picture, Rect{{48, 0}, {32, 32}}, {0.5f, 0.5f}, "avatar");
    // The rectangle asks for x 48..80 of a picture 64 wide, so its width is cut to 64 - 48 = 16.
    // The height, 0..32, fits exactly and stays.
    EXPECT_EQ(s.rect, (Rect{{48, 0}, {16, 32}}));
    EXPECT_EQ(s.picture, picture);
    EXPECT_TRUE(Sprite::FromPicture(nullptr, Rect{{0, 0}, {1, 1}}).empty());
}

TEST(RichText, ColourTagsStayInTheStringAndSplitItIntoRuns) {
    Text text;
    text.color = {1, 1, 1, 1};
    text.fontSize = 30;
    text.text = "Get <color=#FF000080>12</color> <b>coins</b> <weird> <color=nope>x";
    // An unknown colour name still counts as a tag: its text keeps the colour around it.
    EXPECT_EQ(text.PlainText(), "Get 12 coins <weird> x");

    const auto runs = text.Runs();
    // The runs are "Get ", "12", " ", "coins", " <weird> " and "x". The lone space between the two
    // tagged words is a run of its own, and the unknown tag <weird> stays as ordinary text inside
    // its run.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[1].text, "12");
    EXPECT_FLOAT_EQ(runs[1].color.r, 1.0f);
    EXPECT_FLOAT_EQ(runs[1].color.g, 0.0f);
    // The last two hex digits are the alpha: 0x80 is 128 of 255, about 0.502.
    EXPECT_NEAR(runs[1].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(runs[3].text, "coins");
    EXPECT_TRUE(runs[3].bold);
    EXPECT_EQ(runs[4].text, " <weird> ");
    EXPECT_EQ(runs[5].text, "x");
    EXPECT_EQ(runs[5].color, text.color);

    text.richText = false;
    EXPECT_EQ(text.PlainText(), text.text);
}

TEST_F(UiFixture, ToggleFlipsOnClickAndTellsListenersAndItsCheckmark) {
    RectTransform& box = Panel("Music", {0, 0}, {80, 80});
    Image& mark = Panel("Check", {0, 0}, {40, 40}, &box.transform()).gameObject().GetComponent<Image>()[0];
    // The mark covers the centre of the box, where the tap lands, so it is taken out of hit
    // testing to leave the box as the target.
    mark.raycastTarget = false;
    Toggle& toggle = box.gameObject().AddComponent<Toggle>();
    toggle.checkmark = &mark;
    std::vector<bool> heard;
    toggle.onValueChanged().AddListener([&](bool on) { heard.push_back(on); });

    driver.Tap(At({0, 0}));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(mark.enabled());
    // The silent change already turns the toggle off, so the SetIsOn(false) after it finds nothing
    // to do. The checkmark must follow even without an event, and the listener has heard just the
    // tap's true.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);  // no change, no event
    EXPECT_FALSE(mark.enabled());
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(UiFixture, SliderFollowsThePointerAcrossItsRectangle) {
    RectTransform& track = Panel("Volume", {0, 0}, {400, 40});
    Slider& slider = track.gameObject().AddComponent<Slider>();
    slider.maxValue = 10.0f;
    slider.wholeNumbers = true;
    RectTransform& fill = Box("Fill", {0, 0}, {0, 0}, &track.transform());
    slider.fillRect = &fill;

    // The track spans x 160..560; 260 is a quarter along: 2.5, rounded half to even: 2.
    driver.PointerDown(0, {260, 640});
    driver.StepFrame();
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    driver.PointerMove(0, {900, 640});  // past the end: clamped
    driver.StepFrame();
    driver.PointerUp(0, {900, 640});
    driver.StepFrame();
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 1.0f);
    // NaN is neither stored nor turned into a bound: the slider keeps the value it had.
    slider.SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
}

}  // namespace
