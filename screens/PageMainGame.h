#pragma once
// The main page: the menu hub, run start, in-run HUD and input. For now it holds the fields the
// game state and the run read and the in-run hoverboard count; the page itself comes with the
// screens.

#include "run/CameraController.h"
#include "run/HeroController.h"
#include "run/TerrainController.h"
#include "state/GameType.h"

#include "engine/core/MessageTable.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>

namespace qv {

struct CharacterCloth;

class PageMainGame final : public engine::ComponentOf<PageMainGame> {
public:
    engine::Ref<TerrainController> terrainController;
    engine::Ref<CameraController> cameraController;
    engine::Ref<engine::GameObject> createEnemyLeft;  // the chaser's object
    // Swipe distances in use and their scene-set bases, in reference pixels.
    float minSwipeDistX = 50.0f;
    float minSwipeDistY = 50.0f;
    float originSwipeDistX = 50.0f;
    float originSwipeDistY = 50.0f;

    // Writes Modules::totalSkis in decimal on the in-run hoverboard button.
    void AddSkis();
    // Does nothing.
    void ButtonStopRecord() {}

    // The text of the in-run hoverboard button.
    std::string skisText;

    // ---- menu state, run HUD and pit fade (PageMainGame_Flow.cpp)
    // What of the page's own work is built: the UI and Modules steps of each operation. Steps
    // that need the hero, the chaser, the fog, the data tables or the pop-up queue are left to
    // those parts and marked where they belong; the run preparations only count their calls.
    engine::Ref<engine::GameObject> containUIMenu;  // the menu widgets
    engine::Ref<engine::GameObject> containUIPlay;  // the run HUD
    engine::Ref<engine::Text> textUseSKis;           // hoverboard count; its parent is the badge
    engine::Ref<engine::Image> fadeImage;            // full-screen white image of the pit fade
    engine::Ref<engine::GameObject> panelShowBuyItems;  // template of one consumable button
    engine::Ref<engine::GameObject> policeCar;  // template of the police car in the menu scene
    glm::vec3 pointPoliceCar{0.0f};             // its place, raised by Modules::pointHeroTerrain
    engine::Ref<engine::GameObject> carPolice;  // the copy, made once

    // Back to the menu state: menu shown, HUD hidden, run state reset, track laid again, hero
    // rebuilt (videoTryHeroID, or the player's own cloth when 0).
    void ResetGame(bool beCheckSevenDay, int videoTryHeroID);
    // Replaces Modules::mainCharacter with a copy of the listHeroCloth model whose id is useHero,
    // and puts the police car (made once, under the first shown track segment) in its place.
    void CreateCharacters(int useHero);
    // The menu pose, the effect point hidden and the board in use (Modules::codeSkisUse) as the
    // board the hero rides.
    void DressMenuHero(HeroController& hero);
    // The catalogue entry shown for `useHero`: that cloth, else cloth 30001, else the first entry
    // (logged); null for an empty catalogue.
    static const CharacterCloth* MenuCloth(int useHero);
    // White fade out in 0.1 s, the track enters the pit, 0.5 s later the fade clears in 0.1 s
    // and the run plays on.
    void EnterBranchFade();
    void ShowSkis();
    // "headStart" or "scoreBooster" was picked up: its button shows the new count (opening when
    // the count is now 1) or is created when missing.
    void EatBuyItems(const std::string& codeItem);
    void CreateButtonItemBuys();
    void ReCreateButtonItemBuys();
    // The event-item counter or the mission counter, and the letter panel for 2 s while a
    // challenge runs unfinished.
    void ShowMissionsChallenge();
    // The fonts and texts of the page's own captions in the current language.
    void ChangeAllLanguage();
    // Run preparations. The hero's skills (the cloth on trial, else the cloth in use): free revives
    // and score boosters; the board's: score boosters and a hoverbike head start. A cloth or
    // board without a table row has none (logged). They count their calls for the tests.
    void SetHeroSkill();
    void SetSkisSkill();
    // `times` score boosters of the run's multiplier through the hero.
    void RaiseMultiplier(int times);
    // Defined with the next-player list (PageMainGame_Hud.cpp).
    void SetPassScoreList(GameType gameType);

    int resetGameCalls = 0;
    bool lastResetChecksSevenDay = false;
    int heroSkillCalls = 0;
    int skisSkillCalls = 0;
    std::optional<GameType> passScoreListType;

    // Timed and tween steps of the pit fade and the challenge panel.
    void PlacePoliceCar();
    void FadeToPit();
    void FadeOut();
    void AudoHideChallenge();
    // One consumable button from panelShowBuyItems under Modules::containButtonBuy at x 0.
    void CallButtonItemBuy(float pointY, const engine::Sprite& icon, int count, const std::string& codeItem);
    static float ButtonHeight(const std::string& codeItem);

    void DeclareFlowRefs(engine::RefVisitor& v) {
        ENGINE_FIELDS(v, containUIMenu, containUIPlay, textUseSKis, fadeImage, panelShowBuyItems, policeCar, carPolice,
                      pointPoliceCar);
    }
    // ---- end of menu state, run HUD and pit fade

    // ---- scene references and run start (PageMainGame_Scene.cpp)
    // The page roots, HUD objects, dialogs, worn item models and particles of the scene that the
    // page hands to Modules when it is created (content/MainGameHud builds them). A reference
    // the scene left unset leaves Modules' value as it was.
#define QV_PAGE_MAIN_GAME_SCENE_REFS(X)                                                            \
    X(engine::GameObject, itemShoeLeft) X(engine::GameObject, itemShoeRight)                      \
    X(engine::GameObject, itemMagnet) X(engine::GameObject, itemRocket)                           \
    X(engine::GameObject, itemCable) X(engine::GameObject, itemPitCar)                            \
    X(engine::Text, textCoinPlay) X(engine::Text, textScorePlay) X(engine::Text, textXPointPlay)   \
    X(engine::Text, textHighScore)                                                                \
    X(engine::GameObject, panelShowEatItemsLeft) X(engine::GameObject, panelShowEatItemsRight)    \
    X(engine::GameObject, panelEffectAddPoint) X(engine::GameObject, panelHighScoreNow)           \
    X(engine::GameObject, panelViewEnemy) X(engine::GameObject, panelGameGuide)                   \
    X(engine::GameObject, panelMissions) X(engine::GameObject, panelChallenge)                    \
    X(engine::GameObject, panelBonus) X(engine::GameObject, panelCrackGlass)                      \
    X(engine::GameObject, containMesItems) X(engine::GameObject, containButtonBuy)                \
    X(engine::GameObject, containEffectAddPoint) X(engine::GameObject, mesSaveMeBox)              \
    X(engine::GameObject, mesNotEnoughKey) X(engine::GameObject, bonusFirstBox)                   \
    X(engine::GameObject, resultOnlineBox) X(engine::GameObject, panelBGEffectBonus)              \
    X(engine::GameObject, panelTextEffectBonus) X(engine::GameObject, panelTextEffectWinLose)     \
    X(engine::GameObject, panelEnterForestEffect) X(engine::GameObject, parentResultOnline)       \
    X(engine::GameObject, panelFakeCity) X(engine::GameObject, panelForestBG)                     \
    X(engine::GameObject, containMainGame) X(engine::GameObject, containHeroConstruct)            \
    X(engine::GameObject, containAchievement) X(engine::GameObject, containShopItem)              \
    X(engine::GameObject, containHighScore) X(engine::GameObject, containOpenBox)                 \
    X(engine::GameObject, containMission) X(engine::GameObject, containTopMenu)                   \
    X(engine::GameObject, containLoading) X(engine::GameObject, containSevenDay)                  \
    X(engine::GameObject, containGameOver) X(engine::GameObject, containNotice)                   \
    X(engine::GameObject, containGetItem) X(engine::GameObject, containExchange)                  \
    X(engine::GameObject, containTurntable) X(engine::GameObject, containChestBox)                \
    X(engine::GameObject, containBoxPanel) X(engine::GameObject, containHeroActive)               \
    X(engine::GameObject, containInformation) X(engine::GameObject, containTournament)            \
    X(engine::GameObject, containForestOver) X(engine::GameObject, containOtherInformation)       \
    X(engine::ParticleSystem, parReborn) X(engine::ParticleSystem, parSkisCollider)               \
    X(engine::ParticleSystem, parSpeedFly)
#define QV_PAGE_SCENE_REF_FIELD(Type, name) engine::Ref<Type> name;
    QV_PAGE_MAIN_GAME_SCENE_REFS(QV_PAGE_SCENE_REF_FIELD)
#undef QV_PAGE_SCENE_REF_FIELD
    std::shared_ptr<engine::Material> forestCoinMat;  // coins on the forest branch
    std::shared_ptr<engine::Material> normalCoinMat;
    // The banner of the next player to pass; the track fires its trigger "Out" once the run's
    // score reaches that player's.
    engine::Ref<engine::Animator> highScoreAni;

    // Creation: the scene's references into Modules, and the swipe distances from the setting.
    void Awake() override;
    // The first menu state of the scene: the run steps of ResetGame with the cloth in use.
    void Start() override;
    // The run steps of ResetGame: the run state cleared (Modules::ResetGame), the track laid from
    // the stored resume point, the hero made anew (`useHero`), the camera back to its menu pose and
    // the balloon fog back to its ground values.
    void ResetRunSteps(int useHero);
    // The banner of the next player to pass leaves (trigger "Out").
    void HideHighScoreBanner();
    // The run page: the PageMainGame on the main camera below the child "CamContent" of
    // Modules::containMainGame (PageLookup); null without one.
    static PageMainGame* FindRunPage();

    void DeclareSceneRefs(engine::RefVisitor& v) {
#define QV_PAGE_SCENE_REF_VISIT(Type, name) v.Field(#name, name);
        QV_PAGE_MAIN_GAME_SCENE_REFS(QV_PAGE_SCENE_REF_VISIT)
#undef QV_PAGE_SCENE_REF_VISIT
        ENGINE_FIELDS(v, highScoreAni);
    }
    // ---- end of scene references and run start

    // The by-name calls of the page (PageMainGame.cpp): the touch area's three input calls, the
    // Play button's "ClickPlayGame" and the start animation's closing event "StartMainGame".
    const engine::MessageTable* Messages() const override;

    // ---- run start and begin of play (PageMainGame_Start.cpp)
    // A normal run from the menu: the run-start event sent, a free revive granted, the menus
    // hidden and the start animation ("TriPlay") played; `playAudio` adds the button sound.
    void ClickPlayGame(bool playAudio);
    // The start animation ends: state `start`, the pop-up queue emptied, and hero and chaser
    // walk to their run points; the run plays once the hero's start clip has passed.
    void StartMainGame();
    void SetupCharacterStart();
    void SetupCharacterPlay();
    void HideCarPolice();
    // The chaser in its menu place and pose (under containMainGame at pointStartEnemyLeft).
    void PlaceMenuChaser();
    // One frame of the walk-in of `deltaTime` seconds; the run begins once timeAniStart is reached.
    void StepWalkIn(float deltaTime);
    // The run HUD and the run itself, once hero and chaser stand at their run points.
    void BeginPlay();

    glm::vec3 pointStartEnemyLeft{0.0f};  // the chaser's menu place, raised by Modules::pointHeroTerrain
    bool mesAniStart = false;     // the walk-in runs
    float timeAniStart = 1.0f;    // seconds of the walk-in; the hero's start clip sets it
    float runTimeAniStart = 0.0f;
    glm::vec3 pointHeroTarget{0.0f};
    glm::vec3 pointEnemyLeftTarget{0.0f};

private:
    engine::Routine WalkIn();

public:
    void DeclareStartRefs(engine::RefVisitor& v) {
        ENGINE_FIELDS(v, pointStartEnemyLeft, timeAniStart);
    }
    // ---- end of run start and begin of play

    // ---- the hero's pit entry (PageMainGame_Pit.cpp)
    // As the pit fade clears: the hero (Modules::mainCharacter) gets the pit car and plays its
    // pit-entry clip. Without a hero nothing happens (logged); the fade still returns to play.
    void GiveHeroPitCar();
    // ---- end of the hero's pit entry

    // ---- run input and back key (PageMainGame_Input.cpp)
    // The touch area of the HUD reports press, hold and release of the primary pointer (a finger or
    // the mouse); each call reads the pointer's position, in screen pixels with y up, from Input.
    // One swipe per touch; two presses close in time and place ride a hoverboard.
    static constexpr glm::vec2 kNoTap{-1000.0f, -1000.0f};  // oldTap when no tap is remembered
    glm::vec2 startPos{0.0f};  // where the current touch went down
    glm::vec2 oldTap = kNoTap;  // the last press, for the double-tap test
    bool firstSwipe = false;    // the current touch may still swipe
    // "left", "right", "up", "down" since the last release, or "": the first move after a release
    // may queue one more behind a running move.
    std::string oldSwipe;
    // Dialogs that hold the back key while open (CheckNoMessageShow), besides the scene references
    // of the same names above. Null ones count as closed.
    engine::Ref<engine::GameObject> mesPauseGame, getSkisBox, getKeysBox, missionsBox, challengeBox, mesCountTime,
            rateBox, shareFBBox, inviteFBBox, networkBox, roomBox, findOpponentsBox;

    void InputButtonDown();
    void InputButtonStay();
    void InputButtonUp();
    void ResetDoubleTap() { oldTap = kNoTap; }
    // The menu's quit question, through the top bar.
    void ButtonSettingClick();
    // The pause box; nothing in an online race view.
    void ButtonPauseGameClick();
    // True when none of the page's dialogs is open.
    bool CheckNoMessageShow() const;
    // The frame's input, before the rest of the page's frame: false when the rest is skipped (a
    // paused game, or the back key while a dialog is open).
    bool ReadFrameInput();
    void Update() override {
        if (!ReadFrameInput()) return;
        SetPlayerName();
        UpdateEventButton();
    }

    // Swipe thresholds on this screen, in pixels.
    float SwipeThresholdX() const;
    float SwipeThresholdY() const;
    enum class Steer { left, right, up, down };
    // What a swipe or an arrow key does: the hero's move, queued behind a running one only as the
    // first move since the last release.
    void SteerHero(Steer steer);
    void ReadBackKey(bool& skipRest);
    void ReadSteeringKeys();

    void DeclareInputRefs(engine::RefVisitor& v) {
        ENGINE_FIELDS(v, mesPauseGame, getSkisBox, getKeysBox, missionsBox, challengeBox, mesCountTime, rateBox,
                      shareFBBox, inviteFBBox, networkBox, roomBox, findOpponentsBox);
    }
    // ---- end of run input and back key

    // ---- next players to pass and the not-enough-keys texts (PageMainGame_Hud.cpp)
    // SetPassScoreList fills Modules::passRankScores in the order the run passes them: two bots
    // (scores 400..499 and 800..1999 below a base of 2000, else a quarter and a half of it, then
    // the player's own entry), then the board's players above max(2000, base) in ascending score.
    // The base is the season total in a ranked run, else the best score. A ranked run without a
    // season board in memory takes the two lowest of the cached "rankList"; a cache that does not
    // read is logged and counts as no board.
    static constexpr int kPassBotsBase = 2000;
    engine::Ref<engine::Text> textNeedKeys;      // "NEED KEYS: n" of Modules::mesNotEnoughKey
    engine::Ref<engine::Text> textTotalKeySave;  // keys held, on the same box
    void UpdateKeys();
    void UpdateNeedKeys(int total);
    // The hoverboard badge's button: a board ridden while any is held, the badge leaving ("Out")
    // with the last one.
    void OnClickUseSkis();
    // The next-player plate as the run begins to play: its "Idle" state from the start and the
    // first player to pass on it.
    void ShowFirstPassPlayer();

    // The run's pause button (with its ButtonStatus): shown but in a ranked run, which has no
    // pause, and disabled in an online race's view.
    engine::Ref<engine::GameObject> buttonPause;
    void ShowPauseButton();

    void DeclareHudRefs(engine::RefVisitor& v) { ENGINE_FIELDS(v, textNeedKeys, textTotalKeySave, buttonPause); }
    // ---- end of next players to pass and the not-enough-keys texts
    // ---- menu widgets and pop-up queue (PageMainGame_Queue.cpp)
    engine::Ref<engine::GameObject> tryHeroBtn;   // the free hero try's button
    engine::Ref<engine::Image> tryHeroImage;      // its picture, by Modules::randomHero (SpriteHolder)
    engine::Ref<engine::Text> textMyName;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::GameObject> activeBtn;    // the event item's button, while its window is open
    engine::Ref<engine::Text> activeTime;         // the window's count-down
    engine::Ref<engine::GameObject> buttonAwardAD;  // the free-reward video button
    engine::Ref<engine::GameObject> heroRed, missionRed, turntableRed, boxRed, forestRed;
    // The HUD's top block, moved down to make room for a loaded ad banner when the run begins.
    engine::Ref<engine::RectTransform> gameTop;
    float hasBannerPosY = -180.98f;
    float noBannerPosY = -74.85f;
    // The event-item exchange was offered by the queue since the page started.
    bool hasShowActive = false;
    static constexpr float kRateDelaySeconds = 1.0f;

    // The steps after a return to the menu, handed to InjectManager (its first step runs at once).
    void RegisterPopupQueue();
    void CheckShowSevenDay();
    void CheckShowTurntable();
    void CheckTapNow();
    void CheckShowHeroActive();
    void CheckShowHeroTry();
    // The rate prompt, 1 s after CheckTapNow: only while the menu shows with no dialog open.
    void ShowRateBox();
    void ButtonRateClick();
    // The menu widgets of ResetGame's first steps (free try, name, event button, video button).
    void ResetMenuWidgets();
    void RefreshRedDots();
    void SetPlayerName();
    // Each menu frame: the event button goes as its window closes, with its count-down.
    void UpdateEventButton();
    // The top block's height for the run, and the banner shown when one is loaded.
    void PlaceTopForBanner();
    void OnEnable() override;

    void DeclareQueueRefs(engine::RefVisitor& v) {
        ENGINE_FIELDS(v, tryHeroBtn, tryHeroImage, textMyName, playerName, activeBtn, activeTime, buttonAwardAD, heroRed,
                      missionRed, turntableRed, boxRed, forestRed, gameTop, hasBannerPosY, noBannerPosY);
    }
    // ---- end of menu widgets and pop-up queue

    void DeclareRefs(engine::RefVisitor& v) override {
        ENGINE_FIELDS(v, terrainController, cameraController, createEnemyLeft, originSwipeDistX, originSwipeDistY);
        DeclareFlowRefs(v);
        DeclareSceneRefs(v);
        DeclareInputRefs(v);
        DeclareStartRefs(v);
        DeclareHudRefs(v);
        DeclareQueueRefs(v);
    }
};

}  // namespace qv
