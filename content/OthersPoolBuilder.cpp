/*
 * Fills a HighItemsController with ready-made air pickups and effects, all children of one
 * "PoolOthers" root, so that a run can draw on existing objects. Pool sizes and item names come
 * from the tuning block, the coin radius from the segment library. Pickups are made inactive,
 * whereas effects stay active and are kept quiet by their particle settings.
 */
#include "content/OthersPoolBuilder.h"

#include "content/TrackEnumNames.h"

#include "run/HighItemsController.h"
#include "run/ItemInformation.h"
#include "run/PlayParticle.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"

namespace qv {

namespace {

engine::GameObject& AirPickup(engine::World& world, engine::Transform& parent, TypeItems type, float radius) {
    engine::GameObject& pickup = world.CreateObject(std::string(TrackEnumNames::Name(type)), &parent);
    auto& item = pickup.AddComponent<ItemInformation>();
    item.typeItem = type;
    item.heightItem = true;
    auto& trigger = pickup.AddComponent<engine::SphereCollider>();
    trigger.radius = radius;
    trigger.isTrigger = true;
    // meshShow is pointed at this middle object and not at "Mesh" below it, so whatever acts on
    // meshShow takes in the whole visible part but not the trigger.
    engine::GameObject& shown = world.CreateObject(type == TypeItems::coin ? "CoinShow" : "Model", &pickup.transform());
    world.CreateObject("Mesh", &shown.transform());
    item.meshShow = shown;
    // Done last, once the pickup is complete.
    pickup.SetActive(false);
    return pickup;
}

// A pooled effect stays idle until the pool hands it out, and then plays one short burst.
void MakeOneShot(engine::ParticleSystem& system) {
    system.playOnAwake = false;
    system.looping = false;
    system.duration = 0.5f;
}

// The flag decides where the particle system sits: "ParCoin" carries it on its own object, while
// "ParEatCoin" carries PlayParticle and has the system on its child "Burst".
engine::GameObject& Effect(engine::World& world, engine::Transform& parent, const char* name, bool burst) {
    engine::GameObject& effect = world.CreateObject(name, &parent);
    if (burst) {
        // A burst plays the systems of its children (a sound rides along on the burst itself).
        effect.AddComponent<PlayParticle>();
        MakeOneShot(world.CreateObject("Burst", &effect.transform()).AddComponent<engine::ParticleSystem>());
    } else {
        MakeOneShot(effect.AddComponent<engine::ParticleSystem>());
    }
    return effect;
}

}  // namespace

HighItemsController& OthersPoolBuilder::Build(engine::World& world, const SegmentLibrary& library,
                                              const RunTuning& tuning) {
    // Lives until the function returns, so it spans every object made here.
    engine::World::CreationBatch batch(world);
    engine::GameObject& root = world.CreateObject("PoolOthers");
    auto& controller = root.AddComponent<HighItemsController>();
    tuning.ApplyTo(controller);
    const AssetJson pools = tuning.Block("HighItemsController");
    constexpr AssetRange kPoolSize{0.0, 1000.0};
    // A pool that the tuning does not mention gets the default given in the call, here 40 coins.
    const int coins = pools.Get("poolCoins", 40, kPoolSize);
    for (int i = 0; i < coins; ++i) {
        controller.listCoins.emplace_back(AirPickup(world, root.transform(), TypeItems::coin, library.coinRadius));
    }
    // One pickup for each entry, so a name listed twice gives two. A name that does not parse adds
    // nothing, and without the list there are no item pickups.
    for (const auto& name : pools.Get("poolItems", std::vector<std::string>{})) {
        if (const auto type = TrackEnumNames::ParseTypeItems(name)) {
            controller.listItems.emplace_back(AirPickup(world, root.transform(), *type, 0.8f));
        }
    }
    for (int i = 0; i < pools.Get("poolParCoins", 8, kPoolSize); ++i) {
        controller.listParCoins.emplace_back(Effect(world, root.transform(), "ParCoin", false));
    }
    for (int i = 0; i < pools.Get("poolParEatCoins", 8, kPoolSize); ++i) {
        controller.listParEatCoins.emplace_back(Effect(world, root.transform(), "ParEatCoin", true));
    }
    for (int i = 0; i < pools.Get("poolParEatItems", 4, kPoolSize); ++i) {
        controller.listParEatItems.emplace_back(Effect(world, root.transform(), "ParEatItem", true));
    }
    return controller;
}

}  // namespace qv
