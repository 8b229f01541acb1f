/*
 * Defines the fields of the game-state record, puts them back to their defaults and builds its web
 * links. The field list is expanded once to define and once to assign, so both take the same
 * default values. The link builders read the bound settings on each call, while the link fields
 * keep what ApplySettings last stored in them.
 */
#include "state/Modules.h"

#include "online/PlayFabManager.h"
#include "online/PlayFabStatisticPlayer.h"
#include "run/CameraController.h"
#include "run/CharacterCloth.h"
#include "run/CreatePoolTerrains.h"
#include "run/TerrainController.h"
#include "state/Award.h"
#include "state/GameHost.h"
#include "state/ListChallengeClass.h"
#include "state/ListItemClass.h"
#include "state/ListMissionsClass.h"
#include "state/SaveLoadData.h"

#include "engine/device/Settings.h"

namespace qv {

#define QV_MODULES_FIELD(type, name, ...) type Modules::name{__VA_ARGS__};
#include "state/ModulesFields.def"
#undef QV_MODULES_FIELD

// "base//" and "/x.php" give "base/x.php". An empty base gives "/x.php", which is why
// ScoreServerLink tests for it first.
std::string Modules::JoinUrl(std::string_view base, std::string_view path) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return std::string(base) + "/" + std::string(path);
}

std::string Modules::ScoreServerLink(std::string_view script) {
    // No base: not configured, and every link stays empty so that no request leaves.
    const std::string base = GameHost::Settings().GetString(engine::settings::kScoreServerBaseAddress);
    return base.empty() ? std::string() : JoinUrl(base, script);
}

// %3D and %26 are an encoded "=" and "&", so the campaign parameters stay inside the single
// referrer value. "{0}" is returned as plain text for the caller to fill.
std::string Modules::StoreLink() {
    const engine::Settings& settings = GameHost::Settings();
    return JoinUrl(settings.GetString(engine::settings::kStoreAddress), "store/apps/details?id=") +
           settings.GetString(engine::settings::kAppIdentifier) +
           "&referrer=utm_source%3Dfbshare%26utm_campaign%3D{0}";
}

std::string Modules::FeaturePictureLink() {
    return GameHost::Settings().GetString(engine::settings::kFeaturePictureAddress);
}

void Modules::ApplySettings() {
    linkPost = ScoreServerLink("PostScoreQV.php");
    linkGet = ScoreServerLink("GetScoreQV.php");
    linkGetCountry = ScoreServerLink("GetScoreCountryQV.php");
    linkGetDataMultiplayer = ScoreServerLink("GetDataMultiplayerQV.php");
    linkGetMissions = ScoreServerLink("GetMissions.php");
    linkGetChallenge = ScoreServerLink("GetChallenge.php");
    linkIconGame = FeaturePictureLink();
    linkGame = StoreLink();
}

void Modules::ResetToStaticDefaults() {
#define QV_MODULES_FIELD(type, name, ...) name = type{__VA_ARGS__};
#include "state/ModulesFields.def"
#undef QV_MODULES_FIELD
    SaveLoadData::ResetToStaticDefaults();
}

}  // namespace qv
