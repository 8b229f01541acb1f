#include "content/GameScenes.h"

#include "content/CameraRig.h"
#include "content/CharacterCatalogue.h"
#include "content/MainGameHud.h"
#include "content/MenuOverlays.h"
#include "content/ResultPages.h"
#include "content/ChaserTemplate.h"
#include "content/ResourceHolderBuilder.h"
#include "content/TrackContent.h"
#include "content/WeeklyReminderContent.h"
#include "run/ChangeHeightFog.h"
#include "meta/MissionManager.h"
#include "meta/PageShopItems.h"
#include "meta/SevenDayManager.h"
#include "online/AdIronSourcesManager.h"
#include "online/FirebaseManager.h"
#include "online/GetCountryPlayer.h"
#include "online/MobileNotificationController.h"
#include "online/ServerSaveData.h"
#include "online/TournamentView.h"
#include "run/ListCharacterUse.h"
#include "screens/GuideManager.h"
#include "screens/PageMainGame.h"
#include "screens/SoundManager.h"
#include "state/GameDatabase.h"
#include "state/GamePlatform.h"
#include "state/LoadController.h"
#include "state/LoadDataGame.h"
#include "state/Modules.h"
#include "state/PageLookup.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace qv {
namespace {

engine::GameObject& KeptObject(engine::World& world, std::string name) {
    engine::GameObject& object = world.CreateObject(std::move(name));
    world.DontDestroyOnLoad(object);
    return object;
}

engine::Image& BuildProgressBar(engine::World& world, engine::Transform& canvas) {
    engine::GameObject& bar = world.CreateObject("ImgProgress", &canvas);
    auto& rect = bar.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {600.0f, 24.0f};
    rect.anchoredPosition = {0.0f, -300.0f};
    auto& image = bar.AddComponent<engine::Image>();
    image.type = engine::Image::Type::Filled;
    image.fillMethod = engine::Image::FillMethod::Horizontal;
    image.SetFillAmount(0.0f);
    return image;
}

engine::Text& BuildLoadingText(engine::World& world, engine::Transform& canvas) {
    engine::GameObject& label = world.CreateObject("Loading", &canvas);
    auto& rect = label.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {400.0f, 48.0f};
    rect.anchoredPosition = {0.0f, -250.0f};
    auto& text = label.AddComponent<engine::Text>();
    text.text = "Loading";
    text.fontSize = 36;
    return text;
}

// The "wait a moment" line under the progress bar; the resource holder dresses it in the
// player's language when it starts.
engine::Text& BuildWaitText(engine::World& world, engine::Transform& canvas) {
    engine::GameObject& label = world.CreateObject("TextWaitAMoment", &canvas);
    auto& rect = label.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {600.0f, 40.0f};
    rect.anchoredPosition = {0.0f, -350.0f};
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = 28;
    return text;
}

// The hero model of the cloth the profile wears, else the first hero of the catalogue.
const engine::GameObject* WornHeroTemplate(const ListCharacterUse& list) {
    for (const CharacterCloth& cloth : list.characterCloths) {
        if (cloth.id == Modules::currentUseCloth && cloth.model) return cloth.model.Get();
    }
    for (const auto& hero : list.listHeroUse) {
        if (hero) return hero.Get();
    }
    return nullptr;
}

// The catalogue is built once (it needs the loaded tables) and kept across scene loads.
ListCharacterUse* KeptCatalogue(engine::World& world) {
    if (auto* existing = world.FindObjectOfType<ListCharacterUse>(true)) return existing;
    ListCharacterUse* list = CharacterCatalogue::Build(world).list;
    if (list) world.DontDestroyOnLoad(list->gameObject());
    return list;
}

// The menu music player plays through the scenes: made once, by whichever scene comes first.
void KeptSoundManager(engine::World& world) {
    if (world.FindObjectOfType<SoundManager>(true)) return;
    engine::GameObject& object = KeptObject(world, "SoundManager");
    auto& music = object.AddComponent<engine::AudioSource>();
    music.SetClip(engine::AudioClipLibrary::Of(world).Get("menuBgm"));
    music.SetLoop(true);
    object.AddComponent<SoundManager>().bgm = &music;
}

// The ad manager lives as long as the process: made once, by whichever scene comes first.
void KeptAdManager(engine::World& world) {
    if (world.FindObjectOfType<AdIronSourcesManager>(true)) return;
    KeptObject(world, "AdIronSourcesManager").AddComponent<AdIronSourcesManager>();
}

// The managers of the main scene; the notification scheduler keeps itself across scene loads,
// so a later load of the scene finds it.
void BuildMainSceneManagers(engine::World& world) {
    KeptSoundManager(world);
    KeptAdManager(world);
    world.CreateObject("MissionManager").AddComponent<MissionManager>();
    world.CreateObject("GuideManager").AddComponent<GuideManager>();
    if (!world.FindObjectOfType<MobileNotificationController>(true)) {
        engine::GameObject& reminders = world.CreateObject("MobileNotificationController");
        reminders.AddComponent<MobileNotificationController>();
        WeeklyReminderContent::AddTo(reminders, world.paths().assetsDir);
    }
    world.CreateObject("GetCountryPlayer").AddComponent<GetCountryPlayer>();
}

// The components of the page roots the HUD builder leaves bare. The roots start hidden, so a
// single instance among them is stored by hand: its own creation waits for the first showing.
void PlacePageComponents(engine::World& world, const PageMainGame& page) {
    if (engine::GameObject* shop = page.containShopItem.Get()) {
        world.CreateObject(std::string(PageLookup::kMainCamera), &shop->transform()).AddComponent<PageShopItems>();
    }
    if (engine::GameObject* sevenDay = page.containSevenDay.Get()) {
        SevenDayManager::SetInstance(&sevenDay->AddComponent<SevenDayManager>());
    }
    if (engine::GameObject* tournament = page.containTournament.Get()) tournament->AddComponent<TournamentView>();
}

}  // namespace

void GameScenes::BuildLoadingScene(engine::World& world) {
    auto& database = KeptObject(world, "GameDatabase").AddComponent<GameDatabase>();
    // The cloud-save bookkeeping and the analytics wrapper live as long as the process, made
    // before the profile is read.
    KeptObject(world, "ServerSaveData").AddComponent<ServerSaveData>();
    KeptObject(world, "FirebaseManager").AddComponent<FirebaseManager>();
    KeptSoundManager(world);
    KeptAdManager(world);
    engine::GameObject& resources = KeptObject(world, "ListResourcesGame");
    ListResourcesGame& resourceList = ResourceHolderBuilder::Build(world, resources, world.paths().assetsDir);
    TrackContent::BuildPools(world, world.paths().assetsDir);

    engine::GameObject& canvas = world.CreateObject("LoadingCanvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto& controller = world.CreateObject("LoadController").AddComponent<LoadController>();
    controller.poolTerrains = Modules::poolTerrains;
    controller.poolOthers = Modules::poolOthers;
    controller.imgProgress = &BuildProgressBar(world, canvas.transform());
    controller.loading = &BuildLoadingText(world, canvas.transform());
    resourceList.textWaitAMoment = &BuildWaitText(world, canvas.transform());

    // Last, so that everything it hands over exists when its creation runs the start-up.
    auto& loader = world.CreateObject("LoadDataGame").AddComponent<LoadDataGame>();
    loader.gameDatabase = &database;
    loader.listResources = &resources;
    // The catalogue reads the hero and board tables, so it is built once they are loaded and
    // before the profile, and kept for the main scene.
    loader.afterTables = [](engine::World& w) { KeptCatalogue(w); };
}

void GameScenes::BuildMainGameScene(engine::World& world) {
    // First, so that the catalogue's Start hands the hero lists to Modules before the page's
    // Start makes the hero.
    const ListCharacterUse* catalogue = KeptCatalogue(world);
    CameraController& camera = BuildMainRoot(world);
    engine::GameObject& mainRoot = camera.transform().root().gameObject();
    engine::GameObject& mainCamera = camera.gameObject();
    TerrainController& terrain = TrackContent::AddToMainScene(world, mainCamera, world.paths().assetsDir);
    engine::GameObject& chaser = ChaserTemplate::Build(world, &mainRoot.transform());
    if (!catalogue || !WornHeroTemplate(*catalogue)) {
        engine::log::Error("the catalogue has no hero model: the main scene shows none");
    }

    // Last on the camera, so that its Start lays the track and makes the hero after the track's
    // and the camera's own Starts.
    mainCamera.AddComponent<ChangeHeightFog>();
    auto& page = mainCamera.AddComponent<PageMainGame>();
    page.terrainController = &terrain;
    page.cameraController = &camera;
    page.createEnemyLeft = &chaser;
    MainGameHud::Build(world, mainRoot, page, catalogue ? &catalogue->gameObject() : nullptr);
    PlacePageComponents(world, page);
    MenuOverlays::Build(world, page);
    ResultPages::Build(world, page);
    BuildMainSceneManagers(world);
}

CameraController& GameScenes::BuildMainRoot(engine::World& world) {
    engine::GameObject& mainRoot = world.CreateObject("MainGame");
    engine::GameObject& content = world.CreateObject("CamContent", &mainRoot.transform());
    return CameraRig::Build(world, &content.transform());
}

void GameScenes::Register(engine::World& world) {
    world.RegisterScene(kLoadingScene, &GameScenes::BuildLoadingScene);
    world.RegisterScene(kMainScene, &GameScenes::BuildMainGameScene);
}

void GameScenes::SetUp(engine::World& world) {
    engine::Platform::Options options;
    options.dataFolder = world.paths().dataDir;
    options.logToFile = false;  // the runner already logs to the data folder
    world.AddService<GamePlatform>(std::move(options));
    Modules::ApplySettings();
    Register(world);
    world.LoadSceneNow(kLoadingScene);
}

}  // namespace qv
