#include "content/MainGameHud.h"

#include "content/AssetJson.h"

#include "meta/ButtonItemBuy.h"
#include "meta/NoticeController.h"
#include "online/PageHighScore.h"
#include "screens/ForestOverManager.h"
#include "screens/GameOverManager.h"
#include "screens/MessageSaveMe.h"
#include "screens/PageMainGame.h"
#include "screens/PanelShowUseItem.h"
#include "state/Modules.h"

#include "engine/animation/AnimationLoader.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"


#include <memory>
#include <string>

namespace qv {
namespace {

using Controller = std::shared_ptr<const engine::AnimatorController>;

struct Controllers {
    Controller dialog;
    Controller effect;
    Controller banner;
    Controller textEffect;
};

Controllers LoadControllers(const engine::World& world) {
    const auto dir = world.paths().assetsDir / "animation";
    return {engine::AnimationLoader::ControllerFromFile(dir / "dialog.json"),
            engine::AnimationLoader::ControllerFromFile(dir / "bg_effect.json"),
            engine::AnimationLoader::ControllerFromFile(dir / "pass_banner.json"),
            engine::AnimationLoader::ControllerFromFile(dir / "text_effect_bonus.json")};
}

class Builder final {
public:
    Builder(engine::World& w, Controllers c) : world(w), controllers(std::move(c)) {}

    engine::GameObject& Ui(const std::string& name, engine::GameObject& parent, const bool active = true) {
        engine::GameObject& object = world.CreateObject(name, &parent.transform());
        object.AddComponent<engine::RectTransform>();
        object.SetActive(active);
        return object;
    }
    engine::Text& Label(const std::string& name, engine::GameObject& parent, std::string text = "") {
        auto& label = Ui(name, parent).AddComponent<engine::Text>();
        label.text = std::move(text);
        return label;
    }
    engine::Image& Picture(const std::string& name, engine::GameObject& parent, const bool active = true) {
        return Ui(name, parent, active).AddComponent<engine::Image>();
    }
    engine::Animator& Animate(engine::GameObject& object, const Controller& controller) {
        return object.AddComponent<engine::Animator>(controller);
    }
    // A full-screen picture that its effect animator opens and closes.
    engine::GameObject& Effect(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& panel = Picture(name, parent, false).gameObject();
        Animate(panel, controllers.effect);
        return panel;
    }
    engine::GameObject& Dialog(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& box = Ui(name, parent, false);
        box.AddComponent<engine::Image>();
        Animate(box, controllers.dialog);
        return box;
    }
    engine::GameObject& PageRoot(const std::string& name) {
        engine::GameObject& root = world.CreateObject(name);
        root.SetActive(false);
        return root;
    }
    // The run's bursts and trails play only when the run asks for them.
    engine::ParticleSystem& Particles(const std::string& name, engine::GameObject& parent) {
        auto& particles = world.CreateObject(name, &parent.transform()).AddComponent<engine::ParticleSystem>();
        particles.playOnAwake = false;
        return particles;
    }

    engine::World& world;
    Controllers controllers;
};

void BuildRunHud(Builder& b, engine::GameObject& play, PageMainGame& page) {
    page.textCoinPlay = &b.Label("TextCoinPlay", play, "0");
    page.textScorePlay = &b.Label("TextScorePlay", play, "0");
    page.textXPointPlay = &b.Label("TextXPointPlay", play, "x1");
    engine::GameObject& banner = b.Ui("PanelNextPlayer", play);
    banner.AddComponent<engine::Image>();
    page.highScoreAni = &b.Animate(banner, b.controllers.banner);
    page.textHighScore = &b.Label("TextHighScore", banner);
    engine::GameObject& badge = b.Ui("ButtonSkis", play);
    badge.AddComponent<engine::Image>();
    page.textUseSKis = &b.Label("TextUseSkis", badge);

    engine::GameObject& guide = b.Ui("PanelGameGuide", play);
    b.Label("TextGuide", guide, "Swipe left");
    // Points left; the tutorial turns it toward each next swipe.
    b.Picture("ArrowGuide", guide).sprite = engine::Sprite::Named("guide_arrow");
    b.Picture("IconItemBuy", guide).SetEnabled(false);
    page.panelGameGuide = &guide;

    engine::GameObject& missions = b.Ui("PanelMissions", play, false);
    b.Picture("IconMissions", missions);
    b.Label("TextMissions", b.Ui("TextMissions", missions));
    page.panelMissions = &missions;

    engine::GameObject& challenge = b.Ui("PanelChallenge", play, false);
    b.Label("Text", b.Ui("Content", challenge));
    page.panelChallenge = &challenge;

    // The bonus panel: a background, then the icon, the amount and the title.
    engine::GameObject& bonus = b.Ui("PanelBonus", play, false);
    b.Picture("BG", bonus);
    engine::GameObject& bonusTexts = b.Ui("Texts", bonus);
    b.Picture("Icon", bonusTexts);
    b.Label("Value", bonusTexts);
    b.Label("Title", bonusTexts);
    page.panelBonus = &bonus;

    // The in-run banner: a background, then its two lines; its animation plays by name.
    engine::GameObject& textEffect = b.Ui("PanelTextEffectBonus", play, false);
    b.Animate(textEffect, b.controllers.textEffect);
    b.Picture("BG", textEffect);
    engine::GameObject& textLines = b.Ui("Texts", textEffect);
    b.Label("TextTop", textLines);
    b.Label("TextDown", textLines);
    page.panelTextEffectBonus = &textEffect;
    page.panelTextEffectWinLose = &b.Ui("PanelTextEffectWinLose", play, false);
    page.panelHighScoreNow = &b.Ui("PanelHighScoreNow", play, false);
    page.panelViewEnemy = &b.Ui("PanelViewEnemy", play, false);
    page.parentResultOnline = &b.Ui("ParentResultOnline", play, false);

    page.containMesItems = &b.Ui("ContainMesItems", play);
    page.containButtonBuy = &b.Ui("ContainButtonBuy", play);
    page.containEffectAddPoint = &b.Ui("ContainEffectAddPoint", play);
}

// The menu's play button, below the hero. Its call is bound by name to the page's run start,
// which comes with the screens; until then a click is logged and does nothing else.
void BuildMenu(Builder& b, engine::GameObject& menu, PageMainGame& page) {
    engine::GameObject& play = b.Ui("ButtonPlay", menu);
    auto& rect = *play.GetComponent<engine::RectTransform>();
    rect.anchoredPosition = glm::vec2(0.0f, -430.0f);
    rect.sizeDelta = glm::vec2(340.0f, 110.0f);
    play.AddComponent<engine::Image>();
    play.AddComponent<engine::Button>().onClick().AddPersistentCall(&page, "ClickPlayGame");
}

void BuildTemplates(Builder& b, engine::GameObject& canvas, PageMainGame& page) {
    engine::GameObject& templates = b.Ui("Templates", canvas, false);
    for (const bool right : {false, true}) {
        engine::GameObject& card = b.Ui(right ? "PanelShowEatItemsRight" : "PanelShowEatItemsLeft", templates);
        card.AddComponent<PanelShowUseItem>();
        b.Animate(card, b.controllers.dialog);
        b.Picture("Icon", card);
        b.Label("Number", card);
        engine::GameObject& bar = b.Ui("RunTime", card);
        for (int i = 0; i < 10; ++i) b.Picture("Step" + std::to_string(i), bar);
        (right ? page.panelShowEatItemsRight : page.panelShowEatItemsLeft) = &card;
    }
    engine::GameObject& popUp = b.Ui("PanelEffectAddPoint", templates);
    b.Label("TextXPoint", popUp);
    page.panelEffectAddPoint = &popUp;

    engine::GameObject& button = b.Ui("ButtonItemBuy", templates);
    button.AddComponent<ButtonItemBuy>();
    button.AddComponent<engine::Image>();
    b.Animate(button, b.controllers.dialog);
    b.Picture("Icon", button);
    b.Label("Number", button);
    engine::Image& lock = b.Picture("IconLock", button);
    lock.SetEnabled(false);
    b.Picture("Lock", lock.gameObject(), false);
    page.panelShowBuyItems = &button;
}

void BuildEffectsAndDialogs(Builder& b, engine::GameObject& canvas, PageMainGame& page) {
    page.panelCrackGlass = &b.Picture("PanelCrackGlass", canvas, false).gameObject();
    page.panelBGEffectBonus = &b.Effect("PanelBGEffectBonus", canvas);
    page.panelEnterForestEffect = &b.Effect("PanelEnterForestEffect", canvas);
    // The distant backdrops of the main road and the forest: no pictures of their own yet, so
    // they draw nothing while the track switches them.
    engine::Image& fakeCity = b.Picture("PanelFakeCity", canvas);
    engine::Image& forestBackdrop = b.Picture("PanelForestBG", canvas, false);
    for (engine::Image* backdrop : {&fakeCity, &forestBackdrop}) backdrop->color = glm::vec4(0.0f);
    page.panelFakeCity = &fakeCity.gameObject();
    page.panelForestBG = &forestBackdrop.gameObject();
    engine::GameObject& saveMe = b.Dialog("MesSaveMeBox", canvas);
    saveMe.AddComponent<MessageSaveMe>();
    page.mesSaveMeBox = &saveMe;
    page.mesNotEnoughKey = &b.Dialog("MesNotEnoughKey", canvas);
    page.bonusFirstBox = &b.Dialog("BonusFirstBox", canvas);
    page.resultOnlineBox = &b.Dialog("ResultOnlineBox", canvas);
    engine::Image& fade = b.Picture("FadeImage", canvas);
    fade.color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    page.fadeImage = &fade;
}

void BuildPageRoots(Builder& b, PageMainGame& page) {
    page.containHeroConstruct = &b.PageRoot("HeroConstruct");
    page.containAchievement = &b.PageRoot("Achievement");
    page.containShopItem = &b.PageRoot("ShopItem");
    engine::GameObject& highScore = b.PageRoot("HighScore");
    b.world.CreateObject("MainCamera", &highScore.transform()).AddComponent<PageHighScore>();
    page.containHighScore = &highScore;
    page.containOpenBox = &b.PageRoot("OpenBox");
    page.containMission = &b.PageRoot("Mission");
    page.containTopMenu = &b.PageRoot("TopMenu");
    page.containLoading = &b.PageRoot("Loading");
    page.containSevenDay = &b.PageRoot("SevenDay");
    engine::GameObject& gameOver = b.PageRoot("GameOver");
    gameOver.AddComponent<GameOverManager>();
    page.containGameOver = &gameOver;
    engine::GameObject& notice = b.PageRoot("Notice");
    notice.AddComponent<NoticeController>();
    page.containNotice = &notice;
    page.containGetItem = &b.PageRoot("GetItem");
    page.containExchange = &b.PageRoot("Exchange");
    page.containTurntable = &b.PageRoot("Turntable");
    page.containChestBox = &b.PageRoot("ChestBox");
    page.containBoxPanel = &b.PageRoot("BoxPanel");
    page.containHeroActive = &b.PageRoot("HeroActive");
    page.containInformation = &b.PageRoot("Information");
    page.containTournament = &b.PageRoot("Tournament");
    engine::GameObject& forestOver = b.PageRoot("ForestOver");
    forestOver.AddComponent<ForestOverManager>();
    page.containForestOver = &forestOver;
    page.containOtherInformation = &b.PageRoot("OtherInformation");
}

void TakeItemModels(const engine::GameObject* catalogueRoot, PageMainGame& page) {
    const engine::Transform* templates = catalogueRoot ? catalogueRoot->transform().Find("Templates") : nullptr;
    const auto item = [&](const char* name) -> engine::GameObject* {
        engine::Transform* found = templates ? templates->Find(name) : nullptr;
        if (!found) engine::log::Warn("main scene: the catalogue has no worn item \"{}\"", name);
        return found ? &found->gameObject() : nullptr;
    };
    page.itemShoeLeft = item("ShoeLeft");
    page.itemShoeRight = item("ShoeRight");
    page.itemMagnet = item("Magnet");
    page.itemRocket = item("Rocket");
    page.itemCable = item("Cable");
    page.itemPitCar = item("PitCar");
}

void FillItemIcons(const engine::World& world) {
    if (!Modules::listIconItem.empty()) return;
    const AssetJson resources = AssetJson::Load(world.paths().assetsDir, "scene/resources.json");
    for (const std::string& name : resources.Get("listIconItem", std::vector<std::string>{})) {
        Modules::listIconItem.push_back(engine::Sprite::Named(name));
    }
}

}  // namespace

void MainGameHud::Build(engine::World& world, engine::GameObject& mainRoot, PageMainGame& page,
                        const engine::GameObject* catalogueRoot) {
    Builder b(world, LoadControllers(world));
    page.containMainGame = &mainRoot;

    engine::GameObject& canvas = world.CreateObject("CanvasMainGame", &mainRoot.transform());
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    page.containUIMenu = &b.Ui("ContainUIMenu", canvas);
    BuildMenu(b, *page.containUIMenu.Get(), page);
    engine::GameObject& play = b.Ui("ContainUIPlay", canvas, false);
    page.containUIPlay = &play;
    BuildRunHud(b, play, page);
    BuildEffectsAndDialogs(b, canvas, page);
    BuildTemplates(b, canvas, page);
    BuildPageRoots(b, page);

    engine::GameObject& particles = world.CreateObject("Particles", &mainRoot.transform());
    // The revive and the board break are single bursts; the fly trail runs until the flight ends.
    engine::ParticleSystem& reborn = b.Particles("ParReborn", particles);
    engine::ParticleSystem& boardBreak = b.Particles("ParSkisCollider", particles);
    for (engine::ParticleSystem* burst : {&reborn, &boardBreak}) {
        burst->looping = false;
        burst->duration = 0.5f;
    }
    page.parReborn = &reborn;
    page.parSkisCollider = &boardBreak;
    page.parSpeedFly = &b.Particles("ParSpeedFly", particles);

    TakeItemModels(catalogueRoot, page);
    FillItemIcons(world);
}

}  // namespace qv
