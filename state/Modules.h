#pragma once
// Modules: the one game-state record of the whole game. Balances, unlocks, settings, the state of
// the current run, tuning constants, timers, the score-server and backend names, and references
// to the scene objects and pages that the other subsystems reach through it. Every subsystem
// reads and writes its fields directly; it has static state only and lives for the process.
//
// The fields are listed once, in declaration order, in state/ModulesFields.def with their static
// defaults and what each one means; the same list declares them, defines them and drives
// ResetToStaticDefaults. Scene references are weak engine::Refs, set by the scenes (the main page
// sets its own each time it is created), so a reference to an object of a scene that was
// unloaded reads null. The profile keys are named in ProfileKeys, the cloud groups in CloudKeys
// and the item-id ranges in ItemIds.
//
// How static code reaches the running world, its clock and random source, the preference store
// and the settings: GameHost (state/GameHost.h).
//
// The operations that live beside the record are split by aspect: the savers of the profile keys
// in Modules_Savers.cpp; the score-server links in Modules.cpp; the rest in the files of the
// subsystems that own them.

#include "state/BagDatabase.h"
#include "state/GameBranch.h"
#include "state/GameType.h"
#include "state/LoggedStatusGame.h"
#include "state/MilestoneDatabase.h"
#include "state/StatusGame.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Settings;
}  // namespace engine

namespace qv {

// The record only names the run and backend types it points to or holds in lists, so a change
// to their headers rebuilds only the files that use those fields; they include the headers.
class CameraController;
class CreatePoolTerrains;
class PlayFabManager;
class TerrainController;
struct Award;
struct CharacterCloth;
struct ListChallengeClass;
struct ListItemClass;
struct ListMissionsClass;
struct PlayFabStatisticPlayer;
enum class TypeItems;

class Modules final {
public:
    Modules() = delete;

#define QV_MODULES_FIELD(type, name, ...) static type name;
#include "state/ModulesFields.def"
#undef QV_MODULES_FIELD

    // ------------------------------------------------------------ settings and links
    // `script` after the score server's base address (a setting), joined by exactly one "/".
    static std::string ScoreServerLink(std::string_view script);
    // The store page of the shared link: store address + "/store/apps/details?id=" + app id +
    // the referrer query, whose "{0}" takes the campaign.
    static std::string StoreLink();
    static std::string FeaturePictureLink();
    // Rebuilds the links from `settings` (GameHost's when not given); start-up calls it once the
    // settings file is read.
    static void ApplySettings();
    // Joins `base` and `path` with exactly one "/" between them.
    static std::string JoinUrl(std::string_view base, std::string_view path);

    // ---- profile load (Modules_ProfileLoad.cpp), season milestones (Modules_Milestones.cpp),
    // ---- letter challenge and mission counters (Modules_Challenge.cpp)
    // Reads the whole profile into the record, once per process at start-up (after the tables,
    // before the login): defaults for absent keys, the language of the phone on a first start,
    // the daily reset, the wipe of the resume point when the save format changed. Ends with
    // statusGame over, so the main page resets the game when it starts.
    static void LoadDataSave();
    // The current local date-time as six plain integer keys `firstSave` + "Year" ... + "Second".
    static void SaveNewDateTime(const std::string& firstSave);
    // Those six keys read back, each missing one taken from the current local date-time.
    static engine::LocalDate LoadOldDateTime(const std::string& firstSave);

    // The season distance: "SeasonMilestone" when it belongs to SeasonVersion ("mileDataVersion"),
    // else 0 (an earlier season's distance reads 0 without being erased).
    static int GetSeasonMilestone();
    // Adds a ranked run's total to the season distance; the first of a new season starts it again.
    static void AddMilestone(int value);
    // The highest season distance of any season ("HighestMile").
    static int GetAllSeasonMilestone();
    // mileState from its saved copy, or rebuilt from the milestone table (claims forgotten, saved
    // at once) when there is none, it is of an earlier season or the table's row count changed.
    static void LoadMileData();
    // Whether the first reached milestone row with an unclaimed reward exists.
    static bool CheckMileReward();
    // Whether the rank reward of the previous season waits: a ranked run was finished in
    // SeasonVersion - 1 and no rank reward taken since.
    static bool CheckBeGetRankReward();

    // listTextColect from "SaveCollectLetter", one letter per character.
    static void InitCollectLetter();
    // The collect mission's counters from dataMissionsUse (item, count, bonus kind, bonus amount).
    static void ResetMissions();
    // The challenge word's letters, bonus kind and a bonus amount drawn from its range, from
    // dataChallengeUse.
    static void ResetChallenge();

    // Test-only: every field back to its static default (links from the bound settings), and
    // the save store's key with it (SaveLoadData::ResetToStaticDefaults).
    static void ResetToStaticDefaults();

    // ------------------------------------------------------------ savers (Modules_Savers.cpp)
    // Each writes its field through SaveLoadData::SaveData with the integrity copy; those with a
    // cloud group mark it with ServerSaveData::RegisterSaveKey when the cloud save exists.
    // Marks a cloud group (CloudKeys) changed; nothing while no cloud save exists.
    static void MarkCloudGroup(std::string_view group);
    static void SaveCoin();
    static void SaveKey();
    static void SaveSkis();
    static void SaveHeadStart();
    static void SaveScoreBooster();
    static void SaveScore();
    static void SaveLevelRocket();
    static void SaveLevelPower();
    static void SaveLevelMagnet();
    static void SaveLevelXPoint();
    static void SaveLevelCable();
    static void SaveLevelSkis();
    static void SaveBodyHero();
    static void SaveSkisHero();
    static void AddNewSkis(const std::string& id);
    static void SaveListSkisUnlock();
    // The legacy hero-code list is never written: these two do nothing.
    static void AddNewHero(const std::string& id);
    static void SaveListHeroUnlock();
    static void SaveUnlockHeroCloth();
    static void SaveListFrameIconUnlock();
    static void ChangeUseHeadIcon(int id);
    static void ChangeUseFrameIcon(int id);
    static void SaveBagData();
    static void SaveSettingValue();
    static void SaveVolume();
    static void SaveCheckLanguage();
    static void SaveRateGame();
    static void SaveCheckInviteFB();
    static void SaveBonusWinFirst();
    static void SaveBonusFacebook();
    static void SaveGameGuide();
    static void SaveDataMissions();
    static void SaveDataChallenge();
    static void SaveDataMissionsOld();
    static void SaveDataChallengeOld();
    static void SaveCollectLetter();
    static void SaveLetterMissionIndex();
    static void SaveNetworkNamePlay();
    static void SaveNetworkNameRoom();
    static void SaveIndexTypeTerrain();
    static void SaveIndexRunTerrain();
    static void SavePointRunTerrain();
    static void SavePointHeroTerrain();
    static void SaveCodeRunTerrain();
    static void SaveGameBoxCount();

    // ------------------------------------------------------------ sounds (Modules_Sound.cpp)
    // Times are the world's game time (it stands still at time scale 0).
    // Plays `audio` once on the first source of audioSource that is not playing (the first one
    // when all are), at EffectVolume / 100; nothing when the clip is missing, the pool is empty
    // or volumeAction is 0 or less. Coin sounds (typeCoin) start at most every 0.1 s, and their
    // pitch climbs from minPitchCoin by numChangePith up to maxPitchCoin while they follow each
    // other within 0.5 s.
    static void PlayAudioClipFree(const std::shared_ptr<const engine::AudioClip>& audio, bool typeCoin);
    // Plays `audio` looped from its start on the object's own source (added when it has none),
    // at BGMVolume / 100.
    static void PlayAudioClipLoop(const std::shared_ptr<const engine::AudioClip>& audio, engine::Transform& tran);
    // Stops the object's own source, if it has one, whatever it plays.
    static void StopAudioClipLoop(const std::shared_ptr<const engine::AudioClip>& audio, engine::Transform& tran);

    // ---- online start-up (Modules_Online.cpp)
    // Whether the platform version (androidVersion) is one of 21, 22 and 27, where analytics and
    // local notifications are not used.
    static bool AndroidVersionInit();

    // ---- login, season and player identity (Modules_Login.cpp)
    // Makes sure a display name exists (InitName(false)), then logs in to the backend through
    // playFabManager (created when missing) with the device id as custom id. Returns at once.
    // The answer: a failure is logged and changes nothing (the next call tries again); a success
    // reads the season (GetUserSeasonInfo), restores the cloud save while the tutorial is not
    // passed in this install ("SaveGameGuide" empty or "YES"), and writes the all-time statistic
    // when the cloud migration asked for it.
    static void PlayFabLogin();
    // Reads the own entry of the season board (one entry around the player, current version):
    // SeasonVersion, SeasonNextResetDateTime, Position, CurrentSeasonTotalScore and the display
    // name, which wins over the stored one; a player without a backend name uploads the local
    // one (InitName(true)). A failure changes nothing.
    static void GetUserSeasonInfo();
    // myName := the stored "myName"; when that is empty, "R." + a random 1..999999 padded to six
    // digits, saved under "myName". With `uploadName` the name goes up as the display name (the
    // answer is not waited for).
    static void InitName(bool uploadName);
    // Sends the own avatar string (head icon, frame, cloth and board in use, joined by ";") as
    // the backend's avatar address; `callback`, when given, hears of a success only.
    static void EncodePlayData(std::function<void(bool)> callback = nullptr);
    // The avatar string of the look in use.
    static std::string AvatarStringInUse();

    // ---- in-run presentation (Modules_Presentation.cpp)
    // Each acts on the scene references of Modules (set by the main page) and does nothing
    // where the one it needs is unset.
    // The first object named `name` below `obj` (not `obj` itself), depth first with the
    // children in order, inactive ones included; null when none.
    static engine::GameObject* GetChildGameObject(engine::GameObject& obj, std::string_view name);
    // Attaches a copy of `itemAdd` named `nameItem` to the hero's bone for `codeBody` (the
    // template's ItemAddHero placement), scaled by the placement when autoScale; for "Cable" its
    // child "SpeedEffect" shows exactly while skisSkillHeadStart. Null, attaching nothing, when
    // the template has no placement for that body or the hero lacks the bone.
    static engine::GameObject* SetModelUseItem(engine::Transform& tran, std::string_view codeBody,
                                               const engine::GameObject* itemAdd, const std::string& nameItem,
                                               bool autoScale);
    static void RemoveModelUseItem(engine::Transform& tran, std::string_view nameItem);
    static engine::GameObject* HideModelUseItem(engine::Transform& tran, std::string_view nameItem);
    // Renews the timer card of `codeItem` under containMesItems, or places a new one in the first
    // free slot (odd slots only while in-run consumable buttons take the left column).
    static void SetPanelShowItem(TypeItems codeItem, const engine::Sprite& icon);
    // A copy of panelEffectAddPoint under `parent` at `location` reading "+pointAdd", gone after
    // timeDestroy seconds.
    static void ShowPanelEffectAddPoint(int pointAdd, const glm::vec3& location, engine::GameObject* parent,
                                        float timeDestroy);
    // The in-run mission panel: the run's collect-item mission, hidden without one or once done.
    static void UpdateValueMissions();
    // The in-run mission panel with the event item and the count before this call; then one more.
    static void UpdateActiveItem();
    // The letter row of panelChallenge: collected letters white with a shadow, the rest brown.
    static void UpdateValueChallenge();
    // Grants a bonus-road box award (0 coins in hundreds, at least 100; 1 keys; 2 hoverboards;
    // 3 head starts; 4 score boosters; each within its cap, saved at once) and shows it on
    // panelBonus. pointShow is not used.
    static void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus,
                                       const glm::vec3& pointShow);
    // The in-run banner: 0 win, 1 lose, any other value the bonus road. Nothing while a win or
    // lose banner shows.
    static void ShowMessageBonusRoad(int typeMessage);
    // The race result banner (panelTextEffectWinLose): 0 win, 1 lose. With a title and a bonus
    // above 0 it shows both and pays the bonus coins (saved at once); otherwise it hides them and
    // pays nothing.
    static void ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus);

    // ---- awards, bag, unlocks, upgrades and checks (Modules_Awards.cpp, Modules_Upgrades.cpp)
    // Item ids are those of ItemIds; chest boxes are opened by their page, not here.
    //
    // Adds the currency awards (10001-10005) in list order and saves each balance; head starts
    // and score boosters stop at their caps; any other id is skipped.
    static void AddAwards(const std::vector<Award>& awards);
    // Grants `addCount` of any item: a bag row's count, a currency, a frame or a cloth (these two
    // once, whatever the count). Ids of no kind change nothing.
    static void AddBagItem(int id, int addCount);
    // Takes `consumeCount` from the bag row of `id`, stopping at zero; other ids change nothing.
    static void ConsumeItem(int id, int consumeCount);
    // The balance of a currency or bag item; 0 for every other id.
    static int GetEveryItemCount(int itemId);
    // The reward of the free-key or free-board video, by itemBonusViewAds ("Skis" or "Key").
    static void RewardKeysSkis();
    // Loads the bag from the profile; an empty profile text gives the bag table's rows, saved at
    // once.
    static void InitBag();
    // Loads listHeroClothUnlock and folds in the cloths of the legacy hero codes.
    static void InitUnlockHeroCloth();
    static void GetNewHeroCloth(int clothId);
    // Loads the head icon and frame in use and the unlocked frames.
    static void InitHeadFrame();
    static void AddFrameIcon(int id);
    // Rebuilds unlockHead (a head icon is owned with the cloth its row names) and returns it.
    static std::vector<int>& GetUnlockHeadIconList();
    // The integer of a saved decimal text: commas are skipped, a leading "-" is a sign, and the
    // digits add up in wrapping 32-bit arithmetic; no character is checked.
    static int IntParseFast(std::string_view value);

    // Upgrade index i: 0 jetpack, 1 sneakers, 2 magnet, 3 multiplier, 4 hoverbike, 5 hoverboard.
    static int GetItemCount(int i);
    static void SetItemLevel(int i, int level);
    // Coins to raise an upgrade from `level` to the next: (2^L + L(L+1)) x 800.
    static float UpgradePrice(int level);
    static bool CheckCanUpgradeItem();
    // Duration range (least, most seconds) of a power-up at its level, and at the next level.
    static glm::vec2 GetTimeItemUse(TypeItems codeItem);
    static glm::vec2 GetTimeItemUseNext(TypeItems codeItem);
    static bool CheckMissionRed();
    static bool CheckHeroOrSkisRed();
    static bool CheckCanBuySkis();
    static bool CheckAllHeroCanBuy();
    // False for an owned cloth, one not for sale, one whose price is not held, one whose
    // prerequisite cloth is not owned, and one without a hero table row.
    static bool CheckCanBuyOneHero(int heroId);
    static bool CheckTurntable();
    static bool CheckBoxRed();
    // Whether a free hero trial is due; picks and saves randomHero when none is chosen. A
    // tryCount outside gameCountList answers false.
    static bool CheckCanTryHero();
    static bool CheckBeItemActive();
    // Time left in the current daily event window as HH:MM:SS; empty outside both windows.
    static std::string GetActiveCountDown();
    static void InitGameCount();

    // ---- run life cycle (Modules_RunLife.cpp)
    // Clears the run state whenever the game returns to the menu.
    static void ResetGame();
    // A revive paid with 2^timeSaveMe keys; false, changing nothing, when the keys do not reach.
    static bool HandleReborn();
    static void Reborn();
    static void RebornGame();
    // Routes a finished run to the result page and keeps a new best score.
    static void HandleGameOver();
    static void ShowBonusFirst();
    static void UpdateIndexRunTerrain();
    static void SetAllowHoverbike(bool valueSet);
    static void CheckShowAds();
    static int SecondsToTimePerFrame(int seconds);
    static void UpdateValueSensitivity();
    // Resets and hides every destroyable obstacle and every pickup but the scene-gate and tunnel
    // markers within `radius` of `centre`: the revive and the hoverboard break clear alike.
    static void ClearTrackAround(const glm::vec3& centre, float radius);
    // ---- end of run life cycle

    // ---- players to pass and look strings (Modules_PassPlayers.cpp)
    // The four parts of an avatar string "head;frame;cloth;board" (50001;50008;30001;001 for an
    // empty one), an old three-digit cloth code "001".."007" read as 30001..30007. A part that is
    // missing, or a number part that does not read as a whole number within int, takes its
    // default (logged); a string of other players cannot do more harm than a default look.
    static std::vector<std::string> DecodePlayerData(std::string_view data);
    // The first of passRankScores becomes currentPassPlayer (taken off the list); none when empty.
    static void GetOnePassPlayer();
    // currentPassPlayer on panelHighScoreNow: the head icon on its child "head", the frame on the
    // descendant "frame" (an id without a head-and-frame row shows 50001 or 50008, logged), the
    // name on "name", and the points still needed on textHighScore. Nothing without a player.
    static void SetPassPlayerInfo();
    // `parent` (and with includeChildren every object below it) on the named render layer.
    static void SetLayer(engine::GameObject& parent, std::string_view layerName, bool includeChildren);
    // Switches the mesh renderers of `tran` and of everything below it, except a child named in
    // `nameStop`, which is skipped with its whole subtree.
    static void SetAllRenderer(engine::Transform& tran, const std::vector<std::string>& nameStop, bool status);
    // ---- end of players to pass and look strings
};

}  // namespace qv
