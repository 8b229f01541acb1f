/*
 * Turns commands into lane changes, jumps, rolls and board use. A command is checked against the
 * hero's running action; one that comes too early can be kept in addMoreMove, which
 * AutoControlLast replays when a lane change has settled. MoveHero only sets the target lane,
 * LaneChangeStep slides toward it and SetDoneMoveLeftRight closes the move. The track's lanes are
 * numbered -1, 0 and 1, and moveLeftRight is the distance between neighbours. The same commands
 * advance the tutorial: stepGuide goes from 0 to 5 through left, right, up, down and board.
 */
#include "run/HeroController.h"

#include "meta/MissionManager.h"
#include "online/FirebaseManager.h"
#include "screens/PageMainGame.h"
#include "state/AllLanguages.h"
#include "state/Extend.h"
#include "state/Modules.h"

#include "engine/core/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace qv {

namespace {

// The guide's arrow turned toward the next swipe (degrees about z).
const glm::vec3 kArrowRight{0.0f, 0.0f, 180.0f};
const glm::vec3 kArrowUp{0.0f, 0.0f, 270.0f};
const glm::vec3 kArrowDown{0.0f, 0.0f, 90.0f};

// A side move's clip and the animation state it plays as (no clip: nothing plays).
struct SideClip {
    HeroController::Clip clip;
    TypeAniRun state = TypeAniRun::none;
};

bool Playing() { return Modules::statusGame == StatusGame::play; }
bool InTutorial() { return Modules::gameGuide == "YES"; }
bool AnyFlightItem() { return Modules::useRocket || Modules::useJumper || Modules::useCable; }

engine::GameObject* GuideChild(const std::string_view name) {
    engine::GameObject* panel = Modules::panelGameGuide.Get();
    engine::Transform* child = panel ? Extend::FindInAllChild(panel->transform(), name) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

void SetGuideText(const std::string_view key) {
    engine::GameObject* label = GuideChild("TextGuide");
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr) {
        text->text = AllLanguages::Text(key, Modules::indexLanguage);
    }
}

void SetGuideArrow(const glm::vec3& angles) {
    if (engine::GameObject* arrow = GuideChild("ArrowGuide")) arrow->transform().SetLocalEulerAngles(angles);
}

// Advances the tutorial from `from` to from + 1 when it stands there; false otherwise.
bool AdvanceGuide(const int from) {
    // The exact match makes the steps run in order: a jump at step 0 changes nothing here, while
    // the jump itself still goes on.
    if (!InTutorial() || Modules::stepGuide != from) return false;
    Modules::stepGuide = from + 1;
    return true;
}

// The list entry, or no clip when the index lies outside the list.
HeroController::Clip Entry(const HeroController::ClipList& clips, const int index) {
    // With three clips, 0 to 2 give a clip, while -1 and 3 give none. This lets AirSideClip use an
    // index that was drawn for another list.
    if (index < 0 || static_cast<std::size_t>(index) >= clips.size()) return nullptr;
    return clips[static_cast<std::size_t>(index)];
}

// A random index of the list (0 for an empty one).
int RandomIndex(HeroController& hero, const HeroController::ClipList& clips) {
    if (clips.empty()) return 0;
    return hero.world().random().Range(0, static_cast<int>(clips.size()));
}

// Chooses by the run in typeAniRun; the sneaker runs share the clips of the plain and magnet ones.
// Runs not listed give an empty SideClip, and the lane change then goes on without a clip of its
// own.
SideClip GroundSideClip(HeroController& hero, const bool left) {
    using T = TypeAniRun;
    switch (hero.typeAniRun) {
        case T::runNormal:
        case T::runSneaker:
            return left ? SideClip{hero.aniLeftNormal, T::moveNormalLeft} : SideClip{hero.aniRightNormal, T::moveNormalRight};
        case T::runMagnet:
        case T::runSneakerMagnet:
            return left ? SideClip{hero.aniLeftMagnet, T::moveMagnetLeft} : SideClip{hero.aniRightMagnet, T::moveMagnetRight};
        case T::runSkis:
            return left ? SideClip{hero.aniLeftSkis, T::moveSkisLeft} : SideClip{hero.aniRightSkis, T::moveSkisRight};
        case T::runSkisMagnet:
            return left ? SideClip{hero.aniLeftSkisMagnet, T::moveSkisMagnetLeft}
                        : SideClip{hero.aniRightSkisMagnet, T::moveSkisMagnetRight};
        case T::runRocket:
            return left ? SideClip{hero.aniLeftRocket, T::moveRocketLeft} : SideClip{hero.aniRightRocket, T::moveRocketRight};
        case T::runRocketMagnet:
            return left ? SideClip{hero.aniLeftRocketMagnet, T::moveRocketMagnetLeft}
                        : SideClip{hero.aniRightRocketMagnet, T::moveRocketMagnetRight};
        case T::runCable:
            return left ? SideClip{hero.RandomClip(hero.aniLeftCable), T::moveCableLeft}
                        : SideClip{hero.RandomClip(hero.aniRightCable), T::moveCableRight};
        case T::runCableMagnet:
            return left ? SideClip{hero.RandomClip(hero.aniLeftCableMagnet), T::moveCableMagnetLeft}
                        : SideClip{hero.RandomClip(hero.aniRightCableMagnet), T::moveCableMagnetRight};
        case T::runPitCar:
            return left ? SideClip{hero.aniCarLeft, T::movePitCarLeft} : SideClip{hero.aniCarRight, T::movePitCarRight};
        case T::runPitCarMagnet:
            return left ? SideClip{hero.aniCarLeftMagnet, T::movePitCarMagnetLeft}
                        : SideClip{hero.aniCarRightMagnet, T::movePitCarMagnetRight};
        default:
            return {};
    }
}

// The side move while rising or falling: the entry of the last jump's variant, so the side clip
// matches the jump it interrupts; beyond the list nothing plays.
SideClip AirSideClip(HeroController& hero, const bool left) {
    using T = TypeAniRun;
    // PlayJumpClip stored this number. If it is 2 and the side list has two entries, Entry gives
    // no clip.
    const int variant = hero.jumpRandomNum;
    switch (hero.typeAniRun) {
        case T::runNormal:
        case T::runSneaker:
            return left ? SideClip{Entry(hero.aniJumpMoveLeft, variant), T::moveNormalLeft}
                        : SideClip{Entry(hero.aniJumpMoveRight, variant), T::moveNormalRight};
        case T::runMagnet:
        case T::runSneakerMagnet:
            return left ? SideClip{Entry(hero.aniJumpMoveLeftMagnet, variant), T::moveMagnetLeft}
                        : SideClip{Entry(hero.aniJumpMoveRightMagnet, variant), T::moveMagnetRight};
        case T::runPitCar:
        case T::runPitCarMagnet:
            return GroundSideClip(hero, left);
        // The board runs end up here, so a side move in the air on the board has no clip.
        default:
            return {};
    }
}

// MoveLeft and MoveRight: one command, mirrored.
void SideCommand(HeroController& hero, const bool left, const bool checkMoreMove) {
    if (!Playing()) return;
    // Too early: the swipe is only noted, and a later one overwrites it, as addMoreMove holds a
    // single command.
    if (!hero.doneBackHero || !hero.doneMoveLeftRight) {
        if (checkMoreMove) hero.addMoreMove = left ? 1 : 2;
        return;
    }
    // An outer lane does not stop an ordinary run: from lane -1 a swipe left goes on and MoveHero
    // aims at lane -2. In the tutorial, with useBonus set or on a flying item it ends here, before
    // the guide or the counters change.
    const bool outerLane = left ? hero.numberLaneOld < 0 : hero.numberLaneOld > 0;
    if (outerLane && (InTutorial() || Modules::useBonus || AnyFlightItem())) return;
    if (left && AdvanceGuide(0)) {
        SetGuideText("playSwipeRight");
        SetGuideArrow(kArrowRight);
    } else if (!left && AdvanceGuide(1)) {
        SetGuideText("playSwipeUp");
        SetGuideArrow(kArrowUp);
    }
    // A swipe toward the side recorded in lastTypeCollider is refused. An accepted move writes
    // top, so a move to the other side lifts this block.
    if (hero.lastTypeCollider == (left ? TypeCollider::left : TypeCollider::right)) return;

    hero.lastTypeCollider = TypeCollider::top;
    Modules::PlayAudioClipFree(Modules::audioSwipeMove, false);
    if (left) {
        Modules::swipeLeftCount += 1;
        MissionManager::UpdateMissionIfPresent(MissionKindID::LeftTime, static_cast<float>(Modules::swipeLeftCount));
    } else {
        Modules::swipeRightCount += 1;
        MissionManager::UpdateMissionIfPresent(MissionKindID::RightTime, static_cast<float>(Modules::swipeRightCount));
    }
    hero.MoveHero(left);

    // JumpHero has made doneJumpHero false for a flight too, yet the rocket and cable side clips
    // are in GroundSideClip; hence the test for a flying item.
    const bool grounded = (hero.doneJumpHero || AnyFlightItem()) && !hero.checkFalling;
    const SideClip side = grounded ? GroundSideClip(hero, left) : AirSideClip(hero, left);
    hero.CallAniNew(side.clip, side.state, false, 0.75f, 0.0f, HeroController::kNoSpeedCap);
    // The chaser grabs from the side the hero leaves: a move left reads "right".
    if (grounded) hero.statusHero = left ? StatusHero::right : StatusHero::left;
}

// Runs without a case, such as those on the rocket or cable, get no jump clip. The plain and
// magnet branches store jumpRandomNum for AirSideClip; board and pit car store nothing, since
// their side moves in the air do not read it.
void PlayJumpClip(HeroController& hero) {
    using T = TypeAniRun;
    constexpr float kCap = HeroController::kNoSpeedCap;
    const bool power = Modules::usePower;
    switch (hero.typeAniRun) {
        case T::runNormal:
        case T::runSneaker:
            if (power) {
                hero.jumpRandomNum = RandomIndex(hero, hero.aniJumpPower);
                hero.CallAniNew(Entry(hero.aniJumpPower, RandomIndex(hero, hero.aniJumpPower)), T::jumpPower, true, 2.0f,
                                0.0f, kCap);
            } else {
                hero.jumpRandomNum = RandomIndex(hero, hero.aniJumpNormal);
                hero.CallAniNew(Entry(hero.aniJumpNormal, hero.jumpRandomNum), T::jumpNormal, false, 1.75f, 0.0f, kCap);
            }
            break;
        case T::runMagnet:
        case T::runSneakerMagnet:
            if (power) {
                hero.jumpRandomNum = RandomIndex(hero, hero.aniJumpPower);
                hero.CallAniNew(Entry(hero.aniJumpMagnetPower, RandomIndex(hero, hero.aniJumpMagnetPower)),
                                T::jumpMagnetPower, true, 2.0f, 0.0f, kCap);
            } else {
                hero.jumpRandomNum = RandomIndex(hero, hero.aniJumpMagnet);
                hero.CallAniNew(Entry(hero.aniJumpMagnet, hero.jumpRandomNum), T::jumpMagnet, false, 1.75f, 0.0f, kCap);
            }
            break;
        case T::runSkis:
            if (power) hero.CallAniNew(hero.RandomClip(hero.aniJumpSkisPower), T::jumpSkisPower, false, 1.75f, 0.0f, kCap);
            else hero.CallAniNew(hero.RandomClip(hero.aniJumpSkis), T::jumpSkis, false, 1.75f, 0.0f, kCap);
            break;
        case T::runSkisMagnet:
            if (power) {
                hero.CallAniNew(hero.RandomClip(hero.aniJumpSkisMagnetPower), T::jumpSkisMagnetPower, false, 1.75f, 0.0f,
                                kCap);
            } else {
                hero.CallAniNew(hero.RandomClip(hero.aniJumpSkisMagnet), T::jumpSkisMagnet, false, 1.75f, 0.0f, kCap);
            }
            break;
        case T::runPitCar:
            hero.CallAniNew(hero.aniCarJump1, T::jumpPitCar, false, 1.75f, 0.0f, kCap);
            break;
        case T::runPitCarMagnet:
            hero.CallAniNew(hero.aniCarJumpMagnet1, T::jumpPitCarMagnet, false, 1.75f, 0.0f, kCap);
            break;
        default:
            break;
    }
}

void PlayRollClip(HeroController& hero) {
    using T = TypeAniRun;
    constexpr float kCap = HeroController::kNoSpeedCap;
    switch (hero.typeAniRun) {
        case T::runNormal:
        case T::runSneaker:
            hero.CallAniNew(hero.RandomClip(hero.aniDownNormal), T::downNormal, false, 1.0f, 0.0f, kCap);
            break;
        case T::runMagnet:
        case T::runSneakerMagnet:
            hero.CallAniNew(hero.RandomClip(hero.aniDownMagnet), T::downMagnet, false, 1.0f, 0.0f, kCap);
            break;
        case T::runSkis:
            hero.CallAniNew(hero.RandomClip(hero.aniDownSkis), T::downSkis, false, 1.0f, 0.0f, kCap);
            break;
        case T::runSkisMagnet:
            hero.CallAniNew(hero.RandomClip(hero.aniDownSkisMagnet), T::downSkisMagnet, false, 1.0f, 0.0f, kCap);
            break;
        case T::runPitCar:
            hero.CallAniNew(hero.aniCarDown, T::downPitCar, false, 1.0f, 0.0f, kCap);
            break;
        case T::runPitCarMagnet:
            hero.CallAniNew(hero.aniCarDownMagnet, T::downPitCarMagnet, false, 1.0f, 0.0f, kCap);
            break;
        default:
            break;
    }
}

// The collider object at `factor` of its height and of its height above the hero's feet.
void ScaleColliderHeight(HeroController& hero, const float factor) {
    engine::GameObject* collider = hero.myCollider.Get();
    if (!collider) return;
    // Both values are computed from the stored originals, not from the present ones, so repeated
    // calls do not add up. A box 2 high with its centre at 1 becomes 1 high with its centre at
    // 0.5: it shrinks from the top and keeps standing at 0.
    engine::Transform& t = collider->transform();
    glm::vec3 scale = t.localScale();
    scale.y = hero.originScaleY * factor;
    t.SetLocalScale(scale);
    glm::vec3 position = t.localPosition();
    position.y = hero.originPointY * factor;
    t.SetLocalPosition(position);
}

bool IsPlainRun(const TypeAniRun kind) { return kind == TypeAniRun::runNormal || kind == TypeAniRun::runSneaker; }
bool IsMagnetRun(const TypeAniRun kind) {
    return kind == TypeAniRun::runMagnet || kind == TypeAniRun::runSneakerMagnet;
}

}  // namespace

void HeroController::MoveLeft(const bool checkMoreMove) { SideCommand(*this, true, checkMoreMove); }

void HeroController::MoveRight(const bool checkMoreMove) { SideCommand(*this, false, checkMoreMove); }

// Unlike a side move it does not wait for a lane change to finish, so a jump can start in the
// middle of one; LaneChangeStep keeps the height and RiseStep keeps x, and the two movements
// combine.
void HeroController::MoveUp(const bool checkMoreMove) {
    if (!Playing()) return;
    if (!doneBackHero || !doneJumpHero || !CheckAniAllowJump()) {
        if (checkMoreMove) addMoreMove = 3;
        return;
    }
    if (AdvanceGuide(2)) {
        SetGuideText("playSwipeDown");
        SetGuideArrow(kArrowDown);
    }
    Modules::PlayAudioClipFree(Modules::audioSwipeUp, false);
    Modules::jumpCount += 1;
    MissionManager::UpdateMissionIfPresent(MissionKindID::JumpTime, static_cast<float>(Modules::jumpCount));
    JumpHero();
    PlayJumpClip(*this);
    statusHero = StatusHero::jump;
}

// May start in the air, since doneJumpHero is not tested. It then breaks off the jump:
// mesStartJump goes to false, so RiseStep lifts no further, and doneJumpHero to true, which MoveUp
// needs for the next jump.
void HeroController::MoveDown(const bool checkMoreMove) {
    if (!Playing()) return;
    if (!doneBackHero || isDown || !CheckAniAllowDown()) {
        if (checkMoreMove) addMoreMove = 4;
        return;
    }
    if (AdvanceGuide(3)) {
        SetGuideText("playUseHoverboard");
        if (engine::GameObject* arrow = GuideChild("ArrowGuide")) arrow->SetActive(false);
    }
    Modules::rollDownCount += 1;
    MissionManager::UpdateMissionIfPresent(MissionKindID::RollDown, static_cast<float>(Modules::rollDownCount));
    Modules::PlayAudioClipFree(Modules::audioSwipeDown, false);
    // Comes before the force: JumpHero can have left the body kinematic, and a kinematic body does
    // not react to forces.
    SetRigibodyNormal();
    AddForceHero(20.0f);  // a roll in the air drives the hero down to the ground
    PlayRollClip(*this);
    ScaleColliderHeight(*this, 0.5f);
    isDown = true;
    mesStartJump = false;
    doneJumpHero = true;
    addMoreMove = 0;
    // Rolling out of a blocked side jump sends the hero back as SetFallJumpHero does, with 1.0 in
    // place of 0.5. The value is not cleared in this method; ResetDown does that when the roll
    // ends.
    if (handleJumpSkisWall != 0) {
        GetCollWhenBack();
        if (doneBackHero) {
            BackHero(1.0f);
            doneMoveLeftRight = true;
            stopMoveLeftRight = true;
        }
    }
}

void HeroController::UseSkis() {
    if (!Playing() || Modules::useBonus || !CheckAniAllowSkis() || Modules::totalSkis <= 0) return;
    // Has to run before the step test below: at step 4 it raises stepGuide to 5, the value that
    // test lets through. At steps 0 to 3 it does nothing, and the method ends at that test without
    // spending a board.
    if (AdvanceGuide(4)) {
        // With no head start left, the tutorial ends at this step: gameGuide becomes NO, which
        // also lets the test below pass, and the panel keeps the last text for another second
        // until RemoveGuide.
        if (Modules::totalHeadStart <= 0) {
            SetGuideText("playBeginMove");
            Modules::gameGuide = "NO";
            Modules::SaveGameGuide();
            Invoke(&HeroController::RemoveGuide, 1.0f);
        } else {
            Modules::SetAllowHoverbike(true);
            SetGuideText("playUseHoverbike");
            engine::GameObject* icon = GuideChild("IconItemBuy");
            if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr) image->SetEnabled(true);
        }
    }
    // In the tutorial the board can be used only at its own step.
    if (InTutorial() && Modules::stepGuide != 5) return;

    Modules::PlayAudioClipFree(Modules::audioUpSkis, false);
    const engine::Sprite icon = Modules::listIconItem.empty() ? engine::Sprite() : Modules::listIconItem.front();
    Modules::SetPanelShowItem(TypeItems::hoverboard, icon);
    Modules::useSkis = true;
    Modules::totalSkis -= 1;
    Modules::SaveSkis();
    if (FirebaseManager* analytics = FirebaseManager::Instance()) {
        analytics->SendUseItemEvent("skis", std::to_string(Modules::totalSkis));
    }
    MissionManager::UpdateMissionIfPresent(MissionKindID::UseSkis, 1.0f);
    skisNow = Modules::SetModelUseItem(transform(), codeBody, mySkis.Get(), "Skis", true);

    const TypeAniRun before = typeAniRun;
    // The value none means that the run has no board form here, as with the pit car, or is a board
    // run already; typeAniRun is then left alone.
    const TypeAniRun boardRun = IsPlainRun(before)    ? TypeAniRun::runSkis
                                : IsMagnetRun(before) ? TypeAniRun::runSkisMagnet
                                                      : TypeAniRun::none;
    if (aniCallSkis) {
        // Set before the call clip starts, so a side move or jump that follows already finds the
        // board run and picks board clips.
        if (boardRun != TypeAniRun::none) typeAniRun = boardRun;
        CallAniNew(aniCallSkis, TypeAniRun::callSkis, false, 1.0f, 0.0f, kNoSpeedCap);
    } else {
        RemoveSpeedSlow();
        // Without a board-call clip the board run starts at once, as a run: looped at the
        // base-run speed (played once it would stop on its last frame).
        if (boardRun != TypeAniRun::none) SwitchToRun(boardRun);
    }
    // Ends a roll in progress and gives the collider its full height back, without testing for an
    // edge.
    ResetDown(false, false);
}

// Replays the noted command with checkMoreMove on, so one that is still too early is noted again.
// Unlike a direct swipe, a noted one does not lead past an outer lane. The number is cleared not
// here but by the accepted move, in MoveHero, JumpHero or MoveDown.
void HeroController::AutoControlLast() {
    if (!Playing()) return;
    switch (addMoreMove) {
        case 1:
            if (numberLaneOld != -1) MoveLeft(true);
            break;
        case 2:
            if (numberLaneOld != 1) MoveRight(true);
            break;
        case 3:
            MoveUp(true);
            break;
        case 4:
            MoveDown(true);
            break;
        default:
            break;
    }
}

void HeroController::MoveHero(const bool moveLeft) {
    // A non-zero value marks a blocked side: 1 refuses another move left, 2 another move right.
    // numberLaneNew is first taken back to the lane the hero came from, which matters when the
    // method returns here.
    if (handleJumpSkisWall != 0) {
        numberLaneNew = numberLaneOld;
        if ((moveLeft && handleJumpSkisWall == 1) || (!moveLeft && handleJumpSkisWall == 2)) return;
    }
    ResetDown(false, false);
    speedMove = numSpeedAct * speedMoveLeftRight;
    const glm::vec3 position = transform().position();
    oldPointBefore = glm::vec3(moveLeftRight * static_cast<float>(numberLaneOld), position.y, 0.0f);
    doneMoveLeftRight = false;
    numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
    sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
    stopMoveLeftRight = false;
    mesStartMove = true;
    addMoreMove = 0;
}

void HeroController::LaneChangeStep(const float deltaTime) {
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect) {
        mesStartMove = false;
    }
    if (stopMoveLeftRight || !mesStartMove) return;
    const glm::vec3 position = transform().position();
    // The target takes the hero's present y, so the slide does not disturb a jump or fall in
    // progress.
    const glm::vec3 target(moveLeftRight * static_cast<float>(numberLaneNew), position.y, 0.0f);
    const glm::vec3 moved = engine::mathf::MoveTowards(position, target, speedMove * deltaTime);
    PlaceHero(moved);
    // One test serves both directions. With lanes 4 apart and a move from lane 0 to -1, x = -3
    // gives (-4 + 3) * -1 = 1 and the slide goes on; x = -4 gives 0 and it ends.
    if ((target.x - moved.x) * static_cast<float>(sightCheckMove) <= 0.0f) SetDoneMoveLeftRight();
}

// The order matters: doneMoveLeftRight and numberLaneOld have to be up to date before
// AutoControlLast, or a replayed swipe would be refused as too early or start from the old lane.
void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    mesStartMove = false;
    doneMoveLeftRight = true;
    const glm::vec3 settled(moveLeftRight * static_cast<float>(numberLaneNew), transform().position().y, 0.0f);
    PlaceHero(settled);
    numberLaneOld = numberLaneNew;
    oldPointBefore = settled;
    // The new lane may have no ground near under it; in that case the fall begins here.
    SetFallingAfterAction(true, true);
    AutoControlLast();
}

// Ends a roll; without one it does nothing and returns false. True means that the hero has begun
// to fall, which needs checkDown. isDown has to be cleared before SetFallingAfterAction, as that
// method starts no fall during a roll.
bool HeroController::ResetDown(const bool addFore, const bool checkDown) {
    if (!isDown) return false;
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    isDown = false;
    ScaleColliderHeight(*this, 1.0f);
    return SetFallingAfterAction(addFore, checkDown);
}

// Reached through Invoke from UseSkis once the tutorial is over; the missions are shown even if
// the panel is already gone.
void HeroController::RemoveGuide() {
    if (engine::GameObject* panel = Modules::panelGameGuide.Get()) panel->SetActive(false);
    if (PageMainGame* page = PageMainGame::FindRunPage()) page->ShowMissionsChallenge();
}

}  // namespace qv
