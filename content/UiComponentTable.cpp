/*
 * Turns the type name of a layout block into a live component: Find looks up the row, and the
 * row's function adds the component to the object and sets it up from the block. Configurers for
 * engine widgets check the block's keys and read plain values at once, with the component's
 * current value as the fallback. References, calls and the fields of game components can name
 * objects that are built later, so they go to the session through its Later methods. The session
 * also supplies the style, the loader and the warnings, so the configurers keep no state of their
 * own.
 */
#include "content/UiComponentTable.h"

#include "content/UiLayoutSession.h"

#include "meta/ButtonItemBuy.h"
#include "meta/NoticeController.h"
#include "online/PageHighScore.h"
#include "screens/AnimationBridge.h"
#include "screens/AniFadeOver.h"
#include "screens/ForestOverManager.h"
#include "screens/GameOverManager.h"
#include "screens/MessageBuyKeys.h"
#include "screens/MessagePauseGame.h"
#include "screens/MessageSaveMe.h"
#include "screens/MessageTimeCount.h"
#include "screens/PageMainGame.h"
#include "screens/PanelShowUseItem.h"
#include "screens/PlayAudioOnEnable.h"
#include "screens/UpdateCountTime.h"
#include "meta/MessageRate.h"
#include "meta/MessageSetting.h"
#include "online/MessageInviteFB.h"
#include "online/MessageShareFB.h"
#include "screens/AnimationBridge.h"
#include "screens/AutoDisableMe.h"
#include "screens/ButtonStatus.h"
#include "screens/DeactiveMessageBox.h"
#include "screens/DisableMe.h"
#include "screens/EffectUpScore.h"
#include "screens/GetItem.h"
#include "screens/GetItemsController.h"
#include "screens/HideMyselfDelay.h"
#include "screens/MessageBonusFirst.h"
#include "screens/QuitGamePanel.h"
#include "screens/TopMenuPannel.h"
#include "screens/VideoButton.h"
#include "state/AllLanguages.h"
#include "state/LoadingPanel.h"
#include "state/Modules.h"
#include "state/TextLoading.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <array>
#include <vector>

namespace qv {
namespace {

using Need = AssetJson::Need;
// Passed by the reads that are not guarded by Has, where leaving the key out is normal. Reads
// without it here come after a Has check.
constexpr Need kOptional = Need::optional;

// A name of a closed set of choices ("upper-left", "filled"...), or the fallback with a warning.
template <class E, std::size_t N>
E ReadChoice(UiLayoutSession& s, const AssetJson& block, std::string_view key,
             const std::array<std::pair<std::string_view, E>, N>& choices, E fallback) {
    // A missing key is silent and keeps the fallback, which callers pass as the component's
    // current value; only a name outside the set warns.
    if (!block.Has(key)) return fallback;
    const std::string text = block.Get(key, std::string());
    for (const auto& [name, value] : choices) {
        // The match is exact, case included: "Upper-Left" does not find "upper-left" and ends in
        // the warning.
        if (name == text) return value;
    }
    // The list of names is put together only on failure. For the animator's update modes it reads
    // "scaled, unscaled", so the log line shows the author of the layout what would have been
    // accepted.
    std::string known;
    for (const auto& choice : choices) known += (known.empty() ? "" : ", ") + std::string(choice.first);
    s.Warn(block.At(key), fmt::format("is \"{}\", not one of {}", text, known), "the default");
    return fallback;
}

// Shared by the text's "alignment" and the layout groups' "childAlignment", so both take the same
// names. The size in the type has to follow the rows: with too many rows it does not compile, and
// with too few the rest become blank entries that ReadChoice would also compare.
constexpr std::array<std::pair<std::string_view, engine::Alignment>, 9> kAlignments = {{
        {"upper-left", engine::Alignment::UpperLeft},     {"upper-center", engine::Alignment::UpperCenter},
        {"upper-right", engine::Alignment::UpperRight},   {"middle-left", engine::Alignment::MiddleLeft},
        {"middle-center", engine::Alignment::MiddleCenter}, {"middle-right", engine::Alignment::MiddleRight},
        {"lower-left", engine::Alignment::LowerLeft},     {"lower-center", engine::Alignment::LowerCenter},
        {"lower-right", engine::Alignment::LowerRight},
}};

// Takes the list by value so that the two keys common to every block can be added to it. Each
// configurer has to name every key it reads, here and in its own reads; a key added only to the
// reads would be reported as unknown although it works.
void CheckKeys(UiLayoutSession& s, const AssetJson& block, std::vector<std::string_view> keys) {
    keys.push_back("type");
    keys.push_back("enabled");
    s.CheckKeys(block, keys);
}

// ---- pictures and texts

// The style entry named at "style", reported when unknown.
const UiStyle::Entry* StyleEntry(UiLayoutSession& s, const AssetJson& block) {
    // No "style" key and an unknown style both end as null, so callers need one null test; only
    // the unknown name is logged. The entry belongs to the style, and callers only read it.
    if (!block.Has("style")) return nullptr;
    const std::string name = block.Get("style", std::string());
    const UiStyle::Entry* entry = s.style().Find(name);
    if (!entry) s.Warn(block.At("style"), fmt::format("is \"{}\", not an entry of the style", name), "no style");
    return entry;
}

// Settings common to pictures and texts. The style's colour is applied first so that the block can
// override it, wholly with "color" or in its opacity alone with "alpha".
void SetGraphic(UiLayoutSession& s, engine::Graphic& graphic, const AssetJson& block, const UiStyle::Entry* style) {
    if (style && style->color) graphic.color = *style->color;
    // "alpha" counts only when no colour was read from the block. A style colour of (1, 0, 0, 1)
    // with "alpha" 0.5 becomes (1, 0, 0, 0.5); with a "color" in the block as well, "alpha" is
    // ignored and the colour's own opacity stands.
    if (const auto colour = s.ReadColour(block, "color")) graphic.color = *colour;
    else if (block.Has("alpha")) graphic.color.a = block.Get("alpha", graphic.color.a, {0.0, 1.0});
    graphic.raycastTarget = block.Get("raycastTarget", graphic.raycastTarget, kOptional);
}

// The component is added before the values are read, because its own defaults serve as the
// fallbacks. The same pattern holds for the other widgets, with the animator's controller as the
// exception.
engine::Component& AddImage(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    CheckKeys(s, block, {"style", "sprite", "color", "alpha", "raycastTarget", "fill", "fillAmount", "fillOrigin",
                         "fillClockwise", "preserveAspect"});
    auto& image = object.AddComponent<engine::Image>();
    const UiStyle::Entry* style = StyleEntry(s, block);
    if (style && !style->sprite.empty()) image.sprite = engine::Sprite::Named(style->sprite);
    // Comes after the style's sprite so that a sprite named in the block wins over it.
    if (block.Has("sprite")) image.sprite = engine::Sprite::Named(block.Get("sprite", std::string()));
    SetGraphic(s, image, block, style);
    static constexpr std::array<std::pair<std::string_view, engine::Image::FillMethod>, 3> kFills = {{
            {"horizontal", engine::Image::FillMethod::Horizontal},
            {"vertical", engine::Image::FillMethod::Vertical},
            {"radial", engine::Image::FillMethod::Radial360},
    }};
    // The presence of "fill" is what makes the image a filled one. An unknown method name is
    // logged and keeps the default method, but the image is still of the filled type. Without the
    // key the type is left alone, though the fill values below are stored all the same.
    if (block.Has("fill")) {
        image.type = engine::Image::Type::Filled;
        image.fillMethod = ReadChoice(s, block, "fill", kFills, image.fillMethod);
    }
    image.SetFillAmount(block.Get("fillAmount", image.fillAmount(), {0.0, 1.0}, kOptional));
    image.fillOrigin = block.Get("fillOrigin", image.fillOrigin, {0.0, 1.0}, kOptional);
    image.fillClockwise = block.Get("fillClockwise", image.fillClockwise, kOptional);
    image.preserveAspect = block.Get("preserveAspect", image.preserveAspect, kOptional);
    return image;
}

// Takes the font size and colour from the style, if one is named, and lets the block override
// both. The sprite of a style entry has no effect on a text.
engine::Component& AddText(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    CheckKeys(s, block, {"style", "text", "textId", "font", "fontSize", "color", "alpha", "alignment", "richText",
                         "shadow", "raycastTarget"});
    auto& text = object.AddComponent<engine::Text>();
    const UiStyle::Entry* style = StyleEntry(s, block);
    // Has to come before the ReadFontSize call, which uses the size set here as its fallback. With
    // a style size of 32 and no "fontSize" in the block, the text keeps 32.
    if (style && style->fontSize) text.fontSize = *style->fontSize;
    SetGraphic(s, text, block, style);
    // A literal text is set first, so a block that gives both "text" and "textId" shows the text
    // of the id.
    text.text = block.Get("text", text.text, kOptional);
    // A text id is a key of the language table, shown in the player's language (its key until the
    // table is loaded); the page's own language pass may set it again later.
    if (block.Has("textId")) text.text = AllLanguages::Text(block.Get("textId", std::string()), Modules::indexLanguage);
    if (block.Has("font")) text.font = {block.Get("font", std::string())};
    // The session reads the size instead of a plain Get, since a layout may give a font size as a
    // name of the style.
    text.fontSize = s.ReadFontSize(block, "fontSize", text.fontSize);
    text.alignment = ReadChoice(s, block, "alignment", kAlignments, text.alignment);
    text.richText = block.Get("richText", text.richText, kOptional);
    text.shadow = block.Get("shadow", text.shadow, kOptional);
    return text;
}

// ---- widgets

engine::Component& AddButton(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    CheckKeys(s, block, {"interactable", "onClick"});
    auto& button = object.AddComponent<engine::Button>();
    button.interactable = block.Get("interactable", button.interactable, kOptional);
    // The calls name components and methods that may stand further down the file, so they are
    // bound after the tree is made. The button's own event is handed over to receive them.
    s.BindCallsLater(block, "onClick", button.onClick());
    return button;
}

// Press, hold and release each have their own list of calls, and a layout can fill just the ones
// it needs.
engine::Component& AddTouchArea(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    CheckKeys(s, block, {"onDown", "onHold", "onUp"});
    auto& area = object.AddComponent<engine::TouchArea>();
    s.BindCallsLater(block, "onDown", area.onDown());
    s.BindCallsLater(block, "onHold", area.onHold());
    s.BindCallsLater(block, "onUp", area.onUp());
    return area;
}

engine::Component& AddToggle(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    CheckKeys(s, block, {"interactable", "isOn", "checkmark", "group", "onValueChanged"});
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.interactable = block.Get("interactable", toggle.interactable, kOptional);
    // Sets the starting state without raising onValueChanged, so building a page does not look
    // like a tap by the player.
    toggle.SetIsOnWithoutNotify(block.Get("isOn", toggle.isOn(), kOptional));
    // The checkmark and the group are other objects of the layout. The toggle's members are passed
    // on to be filled in once those objects exist, so they must not be relied on while this
    // function runs.
    s.WireRefLater(block, "checkmark", toggle.checkmark);
    s.WireRefLater(block, "group", toggle.group);
    s.BindCallsLater(block, "onValueChanged", toggle.onValueChanged());
    return toggle;
}

engine::Component& AddSlider(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    CheckKeys(s, block, {"interactable", "minValue", "maxValue", "wholeNumbers", "value", "fillRect", "handleRect",
                         "onValueChanged"});
    auto& slider = object.AddComponent<engine::Slider>();
    slider.interactable = block.Get("interactable", slider.interactable, kOptional);
    // The range and the whole-number rule are set at once, while the value is queued below. With
    // "minValue" 0, "maxValue" 10 and "value" 7, the slider already has its range of 0 to 10 when
    // SetValue(7) runs.
    slider.minValue = block.Get("minValue", slider.minValue, kOptional);
    slider.maxValue = block.Get("maxValue", slider.maxValue, kOptional);
    slider.wholeNumbers = block.Get("wholeNumbers", slider.wholeNumbers, kOptional);
    s.WireRefLater(block, "fillRect", slider.fillRect);
    s.WireRefLater(block, "handleRect", slider.handleRect);
    // The value is set once the bar and the handle are wired, so they show it.
    if (block.Has("value")) {
        // The number is read now and copied into the queued step, while the slider is held by
        // reference. The step therefore does not need the block any more, but it does need the
        // component to be alive when the session runs it.
        const float value = block.Get("value", slider.value());
        s.Later([&slider, value] { slider.SetValue(value); });
    }
    s.BindCallsLater(block, "onValueChanged", slider.onValueChanged());
    return slider;
}

// The text component and the placeholder are separate objects of the layout and are wired by
// reference; this block does not create them. The limit is read with an allowed range of 0 to
// 100000.
engine::Component& AddInputField(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    CheckKeys(s, block, {"interactable", "characterLimit", "textComponent", "placeholder", "onEndEdit", "onSubmit"});
    auto& field = object.AddComponent<engine::InputField>();
    field.interactable = block.Get("interactable", field.interactable, kOptional);
    field.characterLimit = block.Get("characterLimit", field.characterLimit, {0.0, 100000.0}, kOptional);
    s.WireRefLater(block, "textComponent", field.textComponent);
    s.WireRefLater(block, "placeholder", field.placeholder);
    s.BindCallsLater(block, "onEndEdit", field.onEndEdit());
    s.BindCallsLater(block, "onSubmit", field.onSubmit());
    return field;
}

engine::Component& AddScrollRect(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    CheckKeys(s, block, {"content", "viewport", "horizontal", "vertical", "movementType", "elasticity", "inertia",
                         "decelerationRate"});
    auto& scroll = object.AddComponent<engine::ScrollRect>();
    // Content and viewport are usually children of this object, which do not have to exist yet
    // when its components are added, hence the late wiring.
    s.WireRefLater(block, "content", scroll.content);
    s.WireRefLater(block, "viewport", scroll.viewport);
    scroll.horizontal = block.Get("horizontal", scroll.horizontal, kOptional);
    scroll.vertical = block.Get("vertical", scroll.vertical, kOptional);
    static constexpr std::array<std::pair<std::string_view, engine::ScrollRect::MovementType>, 3> kMovements = {{
            {"unrestricted", engine::ScrollRect::MovementType::Unrestricted},
            {"elastic", engine::ScrollRect::MovementType::Elastic},
            {"clamped", engine::ScrollRect::MovementType::Clamped},
    }};
    // A layout without "movementType", or with a name outside the three, keeps the movement the
    // component starts with.
    scroll.movementType = ReadChoice(s, block, "movementType", kMovements, scroll.movementType);
    scroll.elasticity = block.Get("elasticity", scroll.elasticity, {0.0, 10.0}, kOptional);
    scroll.inertia = block.Get("inertia", scroll.inertia, kOptional);
    // Read as a fraction from 0 to 1, unlike the elasticity, which may go up to 10.
    scroll.decelerationRate = block.Get("decelerationRate", scroll.decelerationRate, {0.0, 1.0}, kOptional);
    return scroll;
}

// ---- layout groups

void SetGroup(UiLayoutSession& s, engine::LayoutGroup& group, const AssetJson& block) {
    // [left, right, top, bottom], canvas units.
    if (block.Has("padding")) {
        // The order is left, right, top, bottom, not the clockwise order of CSS: [10, 20, 5, 0]
        // gives left 10, right 20, top 5 and bottom 0.
        const auto padding = block.Get("padding", std::vector<float>{0, 0, 0, 0});
        // Exactly four numbers are needed. A shorter list such as [10, 5] is not spread over the
        // sides; it is logged and group.padding is left as it was.
        if (padding.size() == 4) {
            group.padding = {padding[0], padding[1], padding[2], padding[3]};
        } else {
            s.Warn(block.At("padding"), "is not four numbers (left, right, top, bottom)", "no padding");
        }
    }
    group.childAlignment = ReadChoice(s, block, "childAlignment", kAlignments, group.childAlignment);
}

// One body serves the horizontal and the vertical group, which take the same keys. It is a
// template because AddComponent needs the concrete type, while SetGroup works on their common
// base.
template <class Group>
engine::Component& AddLinearGroup(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    CheckKeys(s, block, {"padding", "childAlignment", "spacing"});
    auto& group = object.AddComponent<Group>();
    SetGroup(s, group, block);
    group.spacing = block.Get("spacing", group.spacing, kOptional);
    return group;
}

// Separate from the linear groups because a grid also needs a cell size and a column count.
// Padding and child alignment still go through SetGroup, so they follow the same rules in all
// three groups.
engine::Component& AddGrid(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    CheckKeys(s, block, {"padding", "childAlignment", "cellSize", "spacing", "columns"});
    auto& grid = object.AddComponent<engine::GridLayoutGroup>();
    SetGroup(s, grid, block);
    grid.cellSize = block.Get("cellSize", grid.cellSize, kOptional);
    grid.spacing = block.Get("spacing", grid.spacing, kOptional);
    grid.columns = block.Get("columns", grid.columns, {0.0, 1000.0}, kOptional);
    return grid;
}

// The two directions are set independently, so an object can fit its content in height alone and
// keep its authored width.
engine::Component& AddFitter(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    CheckKeys(s, block, {"horizontalFit", "verticalFit"});
    auto& fitter = object.AddComponent<engine::ContentSizeFitter>();
    fitter.horizontalFit = block.Get("horizontalFit", fitter.horizontalFit, kOptional);
    fitter.verticalFit = block.Get("verticalFit", fitter.verticalFit, kOptional);
    return fitter;
}

// Does not list its toggles: each toggle names its group through its own "group" key, and this
// block only sets the rule for the whole group.
engine::Component& AddToggleGroup(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    CheckKeys(s, block, {"allowSwitchOff"});
    auto& group = object.AddComponent<engine::ToggleGroup>();
    group.allowSwitchOff = block.Get("allowSwitchOff", group.allowSwitchOff, kOptional);
    return group;
}

// Only the opacity has a range, 0 to 1; the other three are plain switches that keep the
// component's defaults when left out.
engine::Component& AddCanvasGroup(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    CheckKeys(s, block, {"alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"});
    auto& group = object.AddComponent<engine::CanvasGroup>();
    group.alpha = block.Get("alpha", group.alpha, {0.0, 1.0}, kOptional);
    group.interactable = block.Get("interactable", group.interactable, kOptional);
    group.blocksRaycasts = block.Get("blocksRaycasts", group.blocksRaycasts, kOptional);
    group.ignoreParentGroups = block.Get("ignoreParentGroups", group.ignoreParentGroups, kOptional);
    return group;
}

engine::Component& AddMask(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    // The mask has no settings, but the check still runs so that a stray key in its block is
    // reported instead of being silently ignored.
    CheckKeys(s, block, {});
    return object.AddComponent<engine::RectMask>();
}

engine::Component& AddCanvas(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    CheckKeys(s, block, {"sortingOrder", "matchWidthOrHeight"});
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.sortingOrder = block.Get("sortingOrder", canvas.sortingOrder, kOptional);
    // Read as a share between 0 and 1, so a layout can choose a point between the two ends and not
    // just one of them.
    canvas.matchWidthOrHeight = block.Get("matchWidthOrHeight", canvas.matchWidthOrHeight, {0.0, 1.0}, kOptional);
    return canvas;
}

// ---- animation and effects

engine::Component& AddAnimator(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    // The controller goes into the animator's constructor, so it is worked out before the
    // component is added, unlike the settings of the other widgets.
    CheckKeys(s, block, {"controller", "updateMode", "speed"});
    // The controller of animation/<name>.json; an unreadable one is logged by the reader. Only a
    // plain name is taken, so a layout cannot reach outside the animation folder.
    std::shared_ptr<const engine::AnimatorController> controller;
    if (block.Has("controller")) {
        const std::string name = block.Get("controller", std::string());
        if (UiLayoutLoader::IsPlainName(name)) {
            // Goes through the loader and not straight to the file, because the loader keeps what
            // it has read: several animators that name the same controller share one.
            controller = s.loader().Controller(name);
        } else {
            s.Warn(block.At("controller"), fmt::format("is \"{}\", not a plain file name", name), "no controller");
        }
    }
    // The controller is still null here when none was named, the name was refused or the file was
    // unreadable. The animator is added even so, which keeps references to it in the layout
    // working.
    auto& animator = object.AddComponent<engine::Animator>(controller);
    static constexpr std::array<std::pair<std::string_view, engine::AnimatorUpdateMode>, 2> kModes = {{
            {"scaled", engine::AnimatorUpdateMode::Scaled},
            {"unscaled", engine::AnimatorUpdateMode::Unscaled},
    }};
    // Mode and speed are read after the component exists, since its current values are the
    // fallbacks.
    animator.SetUpdateMode(ReadChoice(s, block, "updateMode", kModes, animator.updateMode()));
    animator.SetSpeed(block.Get("speed", animator.speed(), kOptional));
    return animator;
}

// Only starting, looping and duration can be set from a layout; everything else about the effect
// keeps the component's defaults. The duration is read with a range of 0 to 3600.
engine::Component& AddParticles(UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) {
    CheckKeys(s, block, {"playOnAwake", "looping", "duration"});
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.playOnAwake = block.Get("playOnAwake", particles.playOnAwake, kOptional);
    particles.looping = block.Get("looping", particles.looping, kOptional);
    particles.duration = block.Get("duration", particles.duration, {0.0, 3600.0}, kOptional);
    return particles;
}

// ---- the game's components: every key but "type" and "enabled" is a field by name.
template <class T>
UiComponentTable::Type GameComponent(std::string_view name) {
    // Makes a whole table row for T, whose function captures nothing because the type is fixed
    // when the template is compiled. The row keeps the name as a view, so it has to be a literal
    // or other text that outlives the table.
    return {name, [](UiLayoutSession& s, engine::GameObject& object, const AssetJson& block) -> engine::Component& {
                auto& component = object.AddComponent<T>();
                // The whole block is handed over, without a key list here, because the fields T
                // declares decide which keys are valid. "type" and "enabled" are left out as they
                // belong to the layout format, not to T. Setting waits until the tree is made,
                // since a field can refer to an object listed further down.
                s.SetFieldsLater(component, block, {"type", "enabled"});
                return component;
            }};
}

// The table is made on the first call and then kept for the life of the program without changing,
// so the row pointers Find gives out stay valid.
const std::vector<UiComponentTable::Type>& Types() {
    // The names are the words used in the layout files and are not derived from the C++ types, so
    // renaming a class leaves existing files working, while changing a string here breaks the
    // blocks that use it.
    static const std::vector<UiComponentTable::Type> types = {
            // Pictures and texts
            {"Image", AddImage},
            {"Text", AddText},
            // Widgets
            {"Button", AddButton},
            {"TouchArea", AddTouchArea},
            {"Toggle", AddToggle},
            {"Slider", AddSlider},
            {"InputField", AddInputField},
            {"ScrollRect", AddScrollRect},
            {"RectMask", AddMask},
            {"ToggleGroup", AddToggleGroup},
            {"CanvasGroup", AddCanvasGroup},
            // Layout
            {"HorizontalLayoutGroup", AddLinearGroup<engine::HorizontalLayoutGroup>},
            {"VerticalLayoutGroup", AddLinearGroup<engine::VerticalLayoutGroup>},
            {"GridLayoutGroup", AddGrid},
            {"ContentSizeFitter", AddFitter},
            {"Canvas", AddCanvas},
            // Animation and effects
            {"Animator", AddAnimator},
            {"ParticleSystem", AddParticles},
            // More engine widgets go here, one row each.

            // The game's components
            GameComponent<PageMainGame>("PageMainGame"),
            GameComponent<GameOverManager>("GameOverManager"),
            GameComponent<ForestOverManager>("ForestOverManager"),
            GameComponent<NoticeController>("NoticeController"),
            GameComponent<PageHighScore>("PageHighScore"),
            GameComponent<MessageSaveMe>("MessageSaveMe"),
            GameComponent<MessageBuyKeys>("MessageBuyKeys"),
            GameComponent<MessagePauseGame>("MessagePauseGame"),
            GameComponent<MessageTimeCount>("MessageTimeCount"),
            GameComponent<UpdateCountTime>("UpdateCountTime"),
            GameComponent<ButtonItemBuy>("ButtonItemBuy"),
            GameComponent<PanelShowUseItem>("PanelShowUseItem"),
            // The top bar, the reward pop-up, the toast, their dialogs and small effects
            GameComponent<TopMenuPannel>("TopMenuPannel"),
            GameComponent<GetItemsController>("GetItemsController"),
            GameComponent<GetItem>("GetItem"),
            GameComponent<EffectUpScore>("EffectUpScore"),
            GameComponent<MessageSetting>("MessageSetting"),
            GameComponent<MessageRate>("MessageRate"),
            GameComponent<MessageShareFB>("MessageShareFB"),
            GameComponent<MessageInviteFB>("MessageInviteFB"),
            GameComponent<DeactiveMessageBox>("DeactiveMessageBox"),
            GameComponent<DisableMe>("DisableMe"),
            GameComponent<HideMyselfDelay>("HideMyselfDelay"),
            GameComponent<AutoDisableMe>("AutoDisableMe"),
            GameComponent<AnimationBridge>("AnimationBridge"),
            GameComponent<AniFadeOver>("AniFadeOver"),
            GameComponent<PlayAudioOnEnable>("PlayAudioOnEnable"),
            GameComponent<LoadingPanel>("LoadingPanel"),
            GameComponent<TextLoading>("TextLoading"),
            GameComponent<VideoButton>("VideoButton"),
            GameComponent<MessageBonusFirst>("MessageBonusFirst"),
            GameComponent<QuitGamePanel>("QuitGamePanel"),
            GameComponent<ButtonStatus>("ButtonStatus"),
    };
    return types;
}

}  // namespace

// A plain scan with an exact match. If two rows had the same name, the first would win and the
// later one would never be reached, so names have to be unique.
const UiComponentTable::Type* UiComponentTable::Find(const std::string_view name) {
    const auto& types = Types();
    const auto found = std::find_if(types.begin(), types.end(), [&](const Type& t) { return t.name == name; });
    // Points into the table itself; callers neither own nor free it.
    return found == types.end() ? nullptr : &*found;
}

}  // namespace qv
