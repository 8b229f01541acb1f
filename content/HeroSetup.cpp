/*
 * Copies the hero's clips and numbers from parsed asset data into a HeroController, driven by
 * tables of member pointers instead of code for each field. Load reads the data once and keeps it
 * in the HeroSetup; ApplyTo then walks the field tables, assigns through the pointers and
 * registers the clips with the hero's clip player. A clip key that the data does not hold leaves
 * the hero's field untouched, so its default is whatever the hero already had. The clip player has
 * to be in place before ApplyTo runs, because nothing here registers the clips later.
 */
#include "content/HeroSetup.h"

#include "content/TuningTable.h"

#include "engine/core/Log.h"

#include <array>

namespace qv {

namespace {

using Clip = HeroController::Clip;
using ClipList = HeroController::ClipList;

// Pairs a key of the clip table with the hero member it fills. A pointer to member names no
// particular hero, so one constant table serves each hero passed to ApplyTo. A new one-clip field
// needs a row here, or ApplyTo passes it by.
struct SingleField {
    const char* name;
    Clip HeroController::*field;
};

// The same pairing for members that hold several clips. The member's type decides which of the two
// tables a row belongs in: a pointer to a list member does not fit SingleField.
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

// A speed of 0 would leave a move or a jump running forever; a height may be 0.
constexpr AssetRange kSpeed{0.01, 1000.0};
// moveLeftRight uses this range too, so 0 is accepted for it, while its partner speedMoveLeftRight
// uses kSpeed and starts at 0.01.
constexpr AssetRange kHeight{0.0, 1000.0};

using Tuned = TuningTable<HeroController>;

// numSpeedAct is not here: it is the class's fixed factor on every speed, not a tuning value.
const Tuned kTuning = {
        Tuned::Field("numSpeedAni", &HeroController::numSpeedAni, kSpeed),
        Tuned::Field("moveLeftRight", &HeroController::moveLeftRight, kHeight),
        Tuned::Field("speedMoveLeftRight", &HeroController::speedMoveLeftRight, kSpeed),
        Tuned::Field("speedMoveBack", &HeroController::speedMoveBack, kSpeed),
        Tuned::Field("jumpNormalHeight", &HeroController::jumpNormalHeight, kHeight),
        Tuned::Field("speedJumpNormal", &HeroController::speedJumpNormal, kSpeed),
        Tuned::Field("jumpPowerHeight", &HeroController::jumpPowerHeight, kHeight),
        Tuned::Field("speedJumpPower", &HeroController::speedJumpPower, kSpeed),
        Tuned::Field("jumpRocketHeight", &HeroController::jumpRocketHeight, kHeight),
        Tuned::Field("speedJumpRocket", &HeroController::speedJumpRocket, kSpeed),
        Tuned::Field("jumpJumperHeight", &HeroController::jumpJumperHeight, kHeight),
        Tuned::Field("speedJumpJumper", &HeroController::speedJumpJumper, kSpeed),
        Tuned::Field("jumpCableHeight", &HeroController::jumpCableHeight, kHeight),
        Tuned::Field("speedJumpCable", &HeroController::speedJumpCable, kSpeed),
        Tuned::Field("jumpBonusHeight", &HeroController::jumpBonusHeight, kHeight),
        Tuned::Field("speedJumpBonus", &HeroController::speedJumpBonus, kSpeed),
        Tuned::Field("balloonHeight", &HeroController::balloonHeight, kHeight),
        Tuned::Field("speedBalloonFly", &HeroController::speedBalloonFly, kSpeed),
};

// Registers a clip under its own name, once. Rows can share a clip, so the name is looked up
// first; a different clip whose name is already taken is not added either, though the hero's field
// still holds it. A null player or a null clip is passed over, which lets ApplyTo call this
// without checks of its own.
void AddToPlayer(engine::Animation* player, const Clip& clip) {
    if (player && clip && !player->HasClip(clip->name())) player->AddClip(clip);
}

}  // namespace

// Only the "HeroController" part of each source is kept. ApplyTo does not change what is stored,
// so one loaded setup can dress many heroes without reading the assets again.
HeroSetup HeroSetup::Load(const engine::World& world) {
    const AssetJson tuning = AssetJson::Load(world.paths().assetsDir, "tuning/hero.json");
    return HeroSetup(ClipTable::Load(world, "HeroController"), tuning.Object("HeroController"));
}

// Single fields come first, then lists, then numbers. The order matters only to the player: of two
// clips with the same name, the one from the earlier row gets in. A second call on the same hero
// assigns the same values again.
void HeroSetup::ApplyTo(HeroController& hero) const {
    // May be null; the fields are then still set, but no clip is registered.
    engine::Animation* player = hero.aniHero.Get();
    for (const SingleField& single : kSingleFields) {
        // For a row whose list in the table is A, B, both the field and the player get A; B
        // reaches the player only if another row brings it.
        Clip clip = ClipTable::First(clips, single.name);
        if (!clip) continue;
        // The local clip is given away here, so the next line has to read it back from the hero's
        // field.
        hero.*single.field = std::move(clip);
        AddToPlayer(player, hero.*single.field);
    }
    for (const ListField& list : kListFields) {
        const auto found = clips.find(list.name);
        // A missing key keeps the hero's present list. A key that is there replaces the whole
        // list, even with an empty one.
        if (found == clips.end()) continue;
        hero.*list.field = found->second;
        // For a list A, B, A the field keeps three entries while the player receives two clips.
        for (const Clip& clip : found->second) AddToPlayer(player, clip);
    }
    // No row of kTuning names a clip field, so this step cannot undo the loops above.
    kTuning.ApplyTo(tuning, hero);
}

}  // namespace qv
