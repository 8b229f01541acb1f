/*
 * Plays the hero's clips and brings it back to its base run once a one-shot clip has ended.
 * mesAniRunNow holds the state of the clip last started through CallAniNew, while typeAniRun holds
 * the run to go back to. ReturnRunBasic, called from Update, looks at mesAniRunNow and at whether
 * a clip still plays, then hands over to SetReturnRunBasic, which restarts typeAniRun. The jump,
 * roll and board tests answer from mesAniRunNow and the item flags in Modules.
 */
#include "run/HeroController.h"

#include "state/Modules.h"

namespace qv {

namespace {

// Both ends count. The test relies on the declaration order of TypeAniRun, so a value inserted
// among the jump or fall states joins their range unasked.
bool InRange(const TypeAniRun value, const TypeAniRun first, const TypeAniRun last) {
    return static_cast<int>(value) >= static_cast<int>(first) && static_cast<int>(value) <= static_cast<int>(last);
}

bool AnyFlightItem() { return Modules::useRocket || Modules::useJumper || Modules::useCable; }

}  // namespace

// Without a player or a clip it returns before mesAniRunNow changes, so the state goes on naming
// the clip that was started before.
void HeroController::CallAniNew(const Clip& aniClip, const TypeAniRun typeAni, const bool loopAni,
                                const float speedMore, const float speedAdd, const float maxSpeed) {
    engine::Animation* player = aniHero.Get();
    if (!player || !aniClip) return;
    mesAniRunNow = typeAni;
    float speed = numSpeedAni * speedMore + speedAdd;
    // The cap comes after both adjustments: numSpeedAni 1, speedMore 1 and speedAdd 0.5 give 1.5,
    // which a maxSpeed of 1.2 cuts to 1.2.
    if (maxSpeed != kNoSpeedCap && speed > maxSpeed) speed = maxSpeed;
    player->PlayClip(aniClip, speed, true, loopAni ? engine::WrapMode::Loop : engine::WrapMode::Once);
}

// Returns how long the clip lasts at this speed: length 2 at speed 0.5 gives 4. A speed of zero or
// less leaves before the division, and mesAniRunNow is not touched.
float HeroController::CallAniMenu(const Clip& aniClip, const float speedAni, const bool loopAni) {
    engine::Animation* player = aniHero.Get();
    if (!player || !aniClip || speedAni <= 0.0f) return 0.0f;
    player->PlayClip(aniClip, speedAni, false, loopAni ? engine::WrapMode::Loop : engine::WrapMode::Once);
    return player->length(aniClip->name()) / speedAni;
}

// For these states ReturnRunBasic has nothing to restore in play, and a contact leaves them in
// place.
bool HeroController::CheckAniRunBasic() const {
    switch (mesAniRunNow) {
        case TypeAniRun::runNormal:
        case TypeAniRun::runMagnet:
        case TypeAniRun::runSkis:
        case TypeAniRun::runSkisMagnet:
        case TypeAniRun::runRocket:
        case TypeAniRun::runRocketMagnet:
        case TypeAniRun::runCable:
        case TypeAniRun::runCableMagnet:
        case TypeAniRun::runJumper:
            return true;
        default:
            return false;
    }
}

bool HeroController::CheckAniAllowReturnRun() const {
    return !InRange(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::jumpSkisMagnetPower) &&
           !InRange(mesAniRunNow, TypeAniRun::fallNormal, TypeAniRun::fallJumper);
}

bool HeroController::CheckAniAllowJump() const {
    return !InRange(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::jumpSkisMagnetPower) && !AnyFlightItem();
}

bool HeroController::CheckAniAllowDown() const { return !AnyFlightItem(); }

bool HeroController::CheckAniAllowSkis() const { return !Modules::useSkis && !AnyFlightItem() && !Modules::usePitCar; }

const HeroController::Clip& HeroController::RunClipOf(const TypeAniRun kind) const {
    // Static, because the method returns a reference that must outlive the call; CallAniNew
    // ignores the empty clip.
    static const Clip none;
    switch (kind) {
        case TypeAniRun::runNormal: return aniRunNormal;
        case TypeAniRun::runMagnet: return aniRunMagnet;
        case TypeAniRun::runSkis: return aniRunSkis;
        case TypeAniRun::runSkisMagnet: return aniRunSkisMagnet;
        case TypeAniRun::runRocket: return aniRunRocket;
        case TypeAniRun::runRocketMagnet: return aniRunRocketMagnet;
        case TypeAniRun::runCable: return aniRunCable;
        case TypeAniRun::runCableMagnet: return aniRunCableMagnet;
        case TypeAniRun::runJumper: return aniRunJumper;
        case TypeAniRun::runPitCar: return aniCarRun;
        case TypeAniRun::runPitCarMagnet: return aniCarRunMagnet;
        case TypeAniRun::runSneaker: return aniSneaker;
        case TypeAniRun::runSneakerMagnet: return aniSneakerMagnet;
        default: return none;
    }
}

void HeroController::PlayBaseRunClip(const Clip& clip, const TypeAniRun typeAni) {
    CallAniNew(clip, typeAni, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void HeroController::SwitchToRun(const TypeAniRun kind) {
    // Stored before the clip is tried, so a later return aims at the new run even if its clip is
    // missing.
    typeAniRun = kind;
    PlayBaseRunClip(RunClipOf(kind), kind);
}

HeroController::Clip HeroController::RandomClip(const ClipList& clips) {
    if (clips.empty()) return nullptr;
    // The upper bound has to be exclusive: three clips need an index from 0 to 2.
    const int index = world().random().Range(0, static_cast<int>(clips.size()));
    return clips[static_cast<std::size_t>(index)];
}

bool HeroController::AnyClipPlaying() const {
    const engine::Animation* player = aniHero.Get();
    return player && player->isPlaying();
}

void HeroController::ReturnRunBasic() {
    const bool balloonClip = mesAniRunNow == TypeAniRun::balloonUp || mesAniRunNow == TypeAniRun::balloonDown;
    if (Modules::statusGame == StatusGame::flyScene && balloonClip && !AnyClipPlaying()) {
        if (mesAniRunNow == TypeAniRun::balloonDown) {
            // Called while the status is still flyScene; play begins only after the landing clip
            // has ended.
            SetReturnRunBasic(true);
            Modules::statusGame = StatusGame::play;
        } else {
            CallAniNew(aniDriver, TypeAniRun::balloonDriver, true, 1.0f, 0.0f, Modules::maxSpeedAni);
            // Without a driver clip the take-off state stays: start the flight only once.
            if (!mesFlyBalloon) FlyBalloon();
        }
    }
    if (Modules::statusGame == StatusGame::play && !CheckAniRunBasic() && !AnyClipPlaying()) SetReturnRunBasic(true);
}

void HeroController::SetReturnRunBasic(const bool autoReturn) {
    if (ResetDown(true, true)) return;  // the roll ended over an edge: the hero falls
    if (overBonusRoad) return;
    // A jump or fall clip is current: the landing returns to the run instead.
    if (autoReturn && !CheckAniAllowReturnRun()) return;
    // The end of the board call also lifts a slow-down, and it returns without reaching
    // AutoControlLast.
    if (mesAniRunNow == TypeAniRun::callSkis) {
        if (typeAniRun == TypeAniRun::runSkisMagnet) PlayBaseRunClip(aniRunSkisMagnet, TypeAniRun::runSkisMagnet);
        else if (typeAniRun == TypeAniRun::runSkis) PlayBaseRunClip(aniRunSkis, TypeAniRun::runSkis);
        RemoveSpeedSlow();
        statusHero = StatusHero::run;
        return;
    }
    PlayBaseRunClip(RunClipOf(typeAniRun), typeAniRun);
    const bool boardRun = typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet;
    if (boardRun && skisHide) skisHide->SetActive(true);
    statusHero = StatusHero::run;
    AutoControlLast();
}

}  // namespace qv
