#pragma once
// ListResourcesGame: the loading scene's resource holder, kept alive into the main scene (which
// still reaches it as Modules::listResources, and whose race-opponent loader sits on the same
// object). When it starts, after the whole loading scene was created and so after the profile
// load, it hands its lists to AllLanguages and Modules (shared, not copied: the clips and pickup
// templates stay where they are), dresses the "wait a moment" text in the player's language and
// asks for 60 frames per second without vertical sync.

#include "state/ListChallengeClass.h"
#include "state/ListItemClass.h"
#include "state/ListMissionsClass.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include <memory>
#include <vector>

// X(name) for each sound clip the holder hands to the Modules field of the same name, in the
// record's order; each clip is the generated sound of that name.
#define QV_RESOURCE_CLIPS(X)                                                                          \
    X(audioBackgrond) X(audioRoadBonus) X(audioButton) X(audioTapPlay) X(audioOpenBox) X(audioSwipeMove) \
    X(audioSwipeUp) X(audioSwipeDown) X(audioUpSkis) X(audioUpgrade) X(audioCollider) X(audioColliderDie) \
    X(audioSurprise) X(audioShowMessage) X(audioRocket) X(audioCable) X(audioTrapoline) X(audioBrokenGlass) \
    X(audioParReborn) X(audioParColSkis) X(audioBonusText) X(audioEatBonusBox) X(audioPoStart) X(audioPoNear) \
    X(audioPoFar) X(loseSound) X(claimSound) X(getItemSound) X(overClaimCoin) X(barrierLand) X(woodMove)

namespace qv {

class ListResourcesGame final : public engine::ComponentOf<ListResourcesGame> {
public:
    static constexpr int kTargetFrameRate = 60;

    using Clip = std::shared_ptr<const engine::AudioClip>;

    // Per language index: flag, font of titles and labels (A), font of longer notes (B).
    std::vector<engine::Sprite> listIconLang;
    std::vector<engine::Font> listFontLangA;
    std::vector<engine::Font> listFontLangB;
    std::vector<engine::Sprite> listIconItem;
    std::vector<engine::Sprite> listIconBonus;
    std::vector<ListMissionsClass> listMissions;
    std::vector<ListChallengeClass> listChallenge;
    std::vector<ListItemClass> listItem;
    engine::Sprite iconHeadStart;
    engine::Sprite iconScoreBooster;
    engine::Sprite iconAvatarNull;
    engine::Ref<engine::Text> textWaitAMoment;
    // The pool of one-shot sound sources.
    std::vector<engine::Ref<engine::AudioSource>> audioSource;

#define QV_RESOURCE_CLIP_FIELD(name) Clip name;
    QV_RESOURCE_CLIPS(QV_RESOURCE_CLIP_FIELD)
#undef QV_RESOURCE_CLIP_FIELD

    void DeclareRefs(engine::RefVisitor& v) override {
        v(listMissions, listChallenge, listItem, textWaitAMoment, audioSource);
    }

    // What Start does: the hand-over to AllLanguages and Modules and the text in the language.
    void HandOver();

protected:
    void Start() override;
};

}  // namespace qv
