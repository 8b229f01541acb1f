#include "content/HeroSetup.h"

#include "engine/core/Log.h"

#include <array>
#include <utility>

namespace qv {

namespace {

using Clip = HeroController::Clip;
using ClipList = HeroController::ClipList;

struct SingleField {
    const char* name;
    Clip HeroController::*field;
};

struct ListField {
    const char* name;
    ClipList HeroController::*field;
};

// Every clip field of the hero: those holding one clip take the table's first entry.
const std::array kSingleFields = std::to_array<SingleField>({
        {"aniRunNormal", &HeroController::aniRunNormal},
        {"aniRunMagnet", &HeroController::aniRunMagnet},
        {"aniRunSkis", &HeroController::aniRunSkis},
        {"aniRunSkisMagnet", &HeroController::aniRunSkisMagnet},
        {"aniRunRocket", &HeroController::aniRunRocket},
        {"aniRunRocketMagnet", &HeroController::aniRunRocketMagnet},
        {"aniRunJumper", &HeroController::aniRunJumper},
        {"aniRunCable", &HeroController::aniRunCable},
        {"aniRunCableMagnet", &HeroController::aniRunCableMagnet},
        {"aniRunBonus", &HeroController::aniRunBonus},
        {"aniSneaker", &HeroController::aniSneaker},
        {"aniSneakerMagnet", &HeroController::aniSneakerMagnet},
        {"aniCarRun", &HeroController::aniCarRun},
        {"aniCarRunMagnet", &HeroController::aniCarRunMagnet},
        {"aniCarJump1", &HeroController::aniCarJump1},
        {"aniCarJumpMagnet1", &HeroController::aniCarJumpMagnet1},
        {"aniLeftNormal", &HeroController::aniLeftNormal},
        {"aniRightNormal", &HeroController::aniRightNormal},
        {"aniLeftMagnet", &HeroController::aniLeftMagnet},
        {"aniRightMagnet", &HeroController::aniRightMagnet},
        {"aniLeftSkis", &HeroController::aniLeftSkis},
        {"aniRightSkis", &HeroController::aniRightSkis},
        {"aniLeftSkisMagnet", &HeroController::aniLeftSkisMagnet},
        {"aniRightSkisMagnet", &HeroController::aniRightSkisMagnet},
        {"aniLeftRocket", &HeroController::aniLeftRocket},
        {"aniRightRocket", &HeroController::aniRightRocket},
        {"aniLeftRocketMagnet", &HeroController::aniLeftRocketMagnet},
        {"aniRightRocketMagnet", &HeroController::aniRightRocketMagnet},
        {"aniCarLeft", &HeroController::aniCarLeft},
        {"aniCarRight", &HeroController::aniCarRight},
        {"aniCarLeftMagnet", &HeroController::aniCarLeftMagnet},
        {"aniCarRightMagnet", &HeroController::aniCarRightMagnet},
        {"aniCarDown", &HeroController::aniCarDown},
        {"aniCarDownMagnet", &HeroController::aniCarDownMagnet},
        {"aniFallNormal", &HeroController::aniFallNormal},
        {"aniFallMagnet", &HeroController::aniFallMagnet},
        {"aniFallSkis", &HeroController::aniFallSkis},
        {"aniFallSkisMagnet", &HeroController::aniFallSkisMagnet},
        {"aniFallRocket", &HeroController::aniFallRocket},
        {"aniFallJumper", &HeroController::aniFallJumper},
        {"aniFallCable", &HeroController::aniFallCable},
        {"aniCallSkis", &HeroController::aniCallSkis},
        {"aniDriver", &HeroController::aniDriver},
        {"aniMoveUp", &HeroController::aniMoveUp},
        {"aniMoveDown", &HeroController::aniMoveDown},
        {"aniCarEnter", &HeroController::aniCarEnter},
        {"aniCarExit", &HeroController::aniCarExit},
        {"aniDieBack", &HeroController::aniDieBack},
        {"aniDieFront", &HeroController::aniDieFront},
        {"aniDieBackScene", &HeroController::aniDieBackScene},
        {"aniDieCatch", &HeroController::aniDieCatch},
        {"aniCarCatch", &HeroController::aniCarCatch},
        {"aniCarCatchMagnet", &HeroController::aniCarCatchMagnet},
        {"aniCarDie1", &HeroController::aniCarDie1},
        {"aniCarDie2", &HeroController::aniCarDie2},
        {"aniCarDieMagnet1", &HeroController::aniCarDieMagnet1},
        {"aniCarDieMagnet2", &HeroController::aniCarDieMagnet2},
        {"aniLeftSkisWall", &HeroController::aniLeftSkisWall},
        {"aniRightSkisWall", &HeroController::aniRightSkisWall},
        {"aniLeftSkisWallMagnet", &HeroController::aniLeftSkisWallMagnet},
        {"aniRightSkisWallMagnet", &HeroController::aniRightSkisWallMagnet},
        {"aniSideLeft", &HeroController::aniSideLeft},
        {"aniSideRight", &HeroController::aniSideRight},
        {"aniIdleMenu", &HeroController::aniIdleMenu},
        {"aniActionMenu", &HeroController::aniActionMenu},
        {"aniOhNoMenu", &HeroController::aniOhNoMenu},
        {"aniMenuIdleSpecial", &HeroController::aniMenuIdleSpecial},
        {"aniSkisIdle", &HeroController::aniSkisIdle},
});

// The fields from which one clip is drawn at random take the whole list.
const std::array kListFields = std::to_array<ListField>({
        {"aniJumpNormal", &HeroController::aniJumpNormal},
        {"aniJumpMagnet", &HeroController::aniJumpMagnet},
        {"aniJumpPower", &HeroController::aniJumpPower},
        {"aniJumpMagnetPower", &HeroController::aniJumpMagnetPower},
        {"aniJumpSkis", &HeroController::aniJumpSkis},
        {"aniJumpSkisMagnet", &HeroController::aniJumpSkisMagnet},
        {"aniJumpSkisPower", &HeroController::aniJumpSkisPower},
        {"aniJumpSkisMagnetPower", &HeroController::aniJumpSkisMagnetPower},
        {"aniJumpMoveLeft", &HeroController::aniJumpMoveLeft},
        {"aniJumpMoveRight", &HeroController::aniJumpMoveRight},
        {"aniJumpMoveLeftMagnet", &HeroController::aniJumpMoveLeftMagnet},
        {"aniJumpMoveRightMagnet", &HeroController::aniJumpMoveRightMagnet},
        {"aniLeftCable", &HeroController::aniLeftCable},
        {"aniRightCable", &HeroController::aniRightCable},
        {"aniLeftCableMagnet", &HeroController::aniLeftCableMagnet},
        {"aniRightCableMagnet", &HeroController::aniRightCableMagnet},
        {"aniDownNormal", &HeroController::aniDownNormal},
        {"aniDownMagnet", &HeroController::aniDownMagnet},
        {"aniDownSkis", &HeroController::aniDownSkis},
        {"aniDownSkisMagnet", &HeroController::aniDownSkisMagnet},
});

using TuningField = std::pair<const char*, float HeroController::*>;

const std::array kTuningFields = std::to_array<TuningField>({
    {"numSpeedAni", &HeroController::numSpeedAni},
    {"numSpeedAct", &HeroController::numSpeedAct},
    {"moveLeftRight", &HeroController::moveLeftRight},
    {"speedMoveLeftRight", &HeroController::speedMoveLeftRight},
    {"speedMoveBack", &HeroController::speedMoveBack},
    {"jumpNormalHeight", &HeroController::jumpNormalHeight},
    {"speedJumpNormal", &HeroController::speedJumpNormal},
    {"jumpPowerHeight", &HeroController::jumpPowerHeight},
    {"speedJumpPower", &HeroController::speedJumpPower},
    {"jumpRocketHeight", &HeroController::jumpRocketHeight},
    {"speedJumpRocket", &HeroController::speedJumpRocket},
    {"jumpJumperHeight", &HeroController::jumpJumperHeight},
    {"speedJumpJumper", &HeroController::speedJumpJumper},
    {"jumpCableHeight", &HeroController::jumpCableHeight},
    {"speedJumpCable", &HeroController::speedJumpCable},
    {"jumpBonusHeight", &HeroController::jumpBonusHeight},
    {"speedJumpBonus", &HeroController::speedJumpBonus},
    {"balloonHeight", &HeroController::balloonHeight},
    {"speedBalloonFly", &HeroController::speedBalloonFly},
});

void AddToPlayer(engine::Animation* player, const Clip& clip) {
    if (player && clip && !player->HasClip(clip->name())) player->AddClip(clip);
}

}  // namespace

HeroSetup HeroSetup::Load(const engine::World& world) {
    return HeroSetup(ClipTable::Load(world, "HeroController"), TuningBlock::Load(world, "hero.json", "HeroController"));
}

void HeroSetup::ApplyTo(HeroController& hero) const {
    engine::Animation* player = hero.aniHero.Get();
    for (const SingleField& single : kSingleFields) {
        Clip clip = ClipTable::First(clips, single.name);
        if (!clip) continue;
        hero.*single.field = std::move(clip);
        AddToPlayer(player, hero.*single.field);
    }
    for (const ListField& list : kListFields) {
        const auto found = clips.find(list.name);
        if (found == clips.end()) continue;
        hero.*list.field = found->second;
        for (const Clip& clip : found->second) AddToPlayer(player, clip);
    }
    for (const auto& [key, field] : kTuningFields) hero.*field = tuning.Float(key, hero.*field);
}

}  // namespace qv
