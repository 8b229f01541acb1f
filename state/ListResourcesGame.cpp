/*
 * Passes the icons, fonts, pickup lists and sound clips set on this component to AllLanguages and
 * Modules, then sets the frame pacing. Code reading those fields finds them filled only once Start
 * has run.
 */
#include "state/ListResourcesGame.h"

#include "state/AllLanguages.h"
#include "state/Modules.h"

namespace qv {

void ListResourcesGame::Start() {
    HandOver();
    world().settings().targetFrameRate = kTargetFrameRate;
    world().settings().vSyncCount = 0;
}

void ListResourcesGame::HandOver() {
    AllLanguages::listIconLang = listIconLang;
    AllLanguages::listFontLangA = listFontLangA;
    AllLanguages::listFontLangB = listFontLangB;

    Modules::listIconItem = listIconItem;
    Modules::listIconBonus = listIconBonus;
    Modules::listMissions = listMissions;
    Modules::listChallenge = listChallenge;
    Modules::listItem = listItem;
    Modules::iconHeadStart = iconHeadStart;
    Modules::iconScoreBooster = iconScoreBooster;
    Modules::iconAvatarNull = iconAvatarNull;
    Modules::audioSource = audioSource;
// Expands to one assignment per name in the clip list, so a name added there also needs a Modules
// field spelled the same.
#define QV_RESOURCE_CLIP_HANDOVER(name) Modules::name = name;
    QV_RESOURCE_CLIPS(QV_RESOURCE_CLIP_HANDOVER)
#undef QV_RESOURCE_CLIP_HANDOVER

    if (textWaitAMoment) {
        const int language = Modules::indexLanguage;
        // The sign is tested before the cast, which would turn -1 into a huge index.
        if (language >= 0 && static_cast<std::size_t>(language) < listFontLangB.size()) {
            textWaitAMoment->font = listFontLangB[static_cast<std::size_t>(language)];
        }
        textWaitAMoment->text = AllLanguages::Text("menuWaitMoment", language);
    }
}

}  // namespace qv
