/*
 * Assembles the chaser from its tuning values and its clip table. The root gets the body, the
 * trigger, the clip player and the controller, while the visible box is a separate child. The
 * tuning must be applied before the root is placed, since the position is read back from the
 * controller, and the layer is set once the child exists.
 */
#include "content/ChaserTemplate.h"

#include "content/ClipTable.h"
#include "content/TuningTable.h"
#include "run/EnemyController.h"

#include "engine/animation/Animation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace qv {

namespace {

// Raises the box by half its height so that a mesh centred on its origin stands on the root's
// ground level: a height of 3 puts the centre at 1.5.
void AddModel(engine::World& world, engine::GameObject& root, const glm::vec3& size, const glm::vec3& colour) {
    engine::GameObject& model = world.CreateObject("EnemyModel", &root.transform());
    model.transform().SetLocalPosition({0.0f, size.y * 0.5f, 0.0f});
    auto& renderer = model.AddComponent<engine::MeshRenderer>();
    renderer.mesh = engine::Mesh::Box(size);
    auto material = std::make_shared<engine::Material>("Enemy");
    material->color = glm::vec4(colour, 1.0f);
    renderer.SetSharedMaterial(std::move(material));
}

using Tuned = TuningTable<EnemyController>;

// The three point fields and playAudio have no range; the times and speeds may not be negative.
const Tuned kTuning = {
        Tuned::Field("numEditSpeed", &EnemyController::numEditSpeed, {0.0, 100.0}),
        Tuned::Field("timeDelayFollow", &EnemyController::timeDelayFollow, {0.0, 10000.0}),
        Tuned::Field("speedMoveNearFar", &EnemyController::speedMoveNearFar, {0.0, 1000.0}),
        Tuned::Field("pointX", &EnemyController::pointX),
        Tuned::Field("pointZNear", &EnemyController::pointZNear),
        Tuned::Field("pointZFar", &EnemyController::pointZFar),
        Tuned::Field("playAudio", &EnemyController::playAudio),
};

}  // namespace

engine::GameObject& ChaserTemplate::Build(engine::World& world, engine::Transform* parent) {
    const AssetJson tuning = AssetJson::Load(world.paths().assetsDir, "tuning/chaser.json").Object("EnemyController");
    const auto clips = ClipTable::Load(world, "EnemyController");

    engine::GameObject& root = world.CreateObject("Enemy", parent);
    auto& body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so physics does not push the body or let it fall; it moves
    // only when its transform is set.
    body.isKinematic = true;
    body.useGravity = false;
    const glm::vec3 size = tuning.Get("triggerSize", glm::vec3{1.2f, 3.0f, 1.2f}, {0.01, 100.0});
    // The trigger is on the chaser itself: ShowMesh and HideMesh switch every child, and the
    // terrain flag has to hold while the model is hidden.
    auto& trigger = root.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = size;

    auto& player = root.AddComponent<engine::Animation>();
    auto& chaser = root.AddComponent<EnemyController>();
    chaser.aniEnemy = player;
    // A field without clips gives null here, which the loop below leaves out when it fills the
    // player.
    chaser.aniRun = ClipTable::First(clips, "aniRun");
    chaser.aniJump = ClipTable::First(clips, "aniJump");
    chaser.aniFall = ClipTable::First(clips, "aniFall");
    chaser.aniStan = ClipTable::First(clips, "aniStan");
    chaser.aniAttack = ClipTable::First(clips, "aniAttack");
    chaser.aniIdleStart = ClipTable::First(clips, "aniIdleStart");
    chaser.aniLeftGrab = ClipTable::First(clips, "aniLeftGrab");
    chaser.aniRightGrab = ClipTable::First(clips, "aniRightGrab");
    // The player gets the same clips that the controller holds, so a new clip field has to be
    // added to this list as well as assigned above.
    for (const auto& clip : {chaser.aniRun, chaser.aniJump, chaser.aniFall, chaser.aniStan, chaser.aniAttack,
                             chaser.aniIdleStart, chaser.aniLeftGrab, chaser.aniRightGrab}) {
        if (clip) player.AddClip(clip);
    }
    kTuning.ApplyTo(tuning, chaser);
    const glm::vec3 colour = tuning.Get("modelColour", glm::vec3{0.55f, 0.18f, 0.16f}, {0.0, 1.0});
    // The model is 80 percent of the trigger's width and depth but its full height: 1.2, 3, 1.2
    // gives a box of 0.96, 3, 0.96.
    AddModel(world, root, {size.x * 0.8f, size.y, size.z * 0.8f}, colour);

    // Reads pointX and pointZNear after ApplyTo; placed any earlier, the root would stand at the
    // controller's defaults.
    root.transform().SetLocalPosition({chaser.pointX, 0.0f, chaser.pointZNear});
    root.SetLayerRecursively("RNQ-Enemy");
    return root;
}

}  // namespace qv
