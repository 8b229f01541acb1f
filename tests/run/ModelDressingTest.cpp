/*
 * Builds small object trees in a sandbox world and checks which model ends up shown, copied or
 * given another look. Much of the input is static state in Modules, such as the number of boards
 * owned, the code of the board in use and the segment pool, and it has to be set before the step
 * or activation that reads it. Some components act while the driver steps and others as soon as
 * something is switched on or off, so the cases either step time or toggle objects before they
 * look.
 */
#include "run/AddChangeMesh.h"
#include "run/ChangeMeshHoverboard.h"
#include "run/CheckActiveMain.h"
#include "run/CheckUseSkis.h"
#include "run/CreatePoolTerrains.h"
#include "run/ListCharacterUse.h"
#include "state/Modules.h"
#include "tests/support/game/GameSandbox.h"

#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using M = Modules;

class ModelDressingTest : public test::GameTest {
protected:
    engine::World& world() { return sandbox.World(); }
};

TEST_F(ModelDressingTest, TheSpareBoardShowsWhileBoardsAreOwnedAndNoneIsRidden) {
    engine::GameObject& hero = world().CreateObject("Hero");
    // The bone and the spare board are separate children of the hero: the component watches the
    // first for a ridden board and shows or hides the second.
    engine::GameObject& bone = world().CreateObject("SkisBone", &hero.transform());
    engine::GameObject& spare = world().CreateObject("SpareSkis", &hero.transform());
    auto& check = hero.AddComponent<CheckUseSkis>();
    check.boneControllSkis = bone;
    check.meshShowSkis = spare;

    M::totalSkis = 0;
    sandbox.Driver().StepFor(0.05);  // a few physics steps
    EXPECT_FALSE(spare.activeSelf());
    M::totalSkis = 1;
    sandbox.Driver().StepFor(0.05);  // a few physics steps
    EXPECT_TRUE(spare.activeSelf());
    // Any child on the bone stands for a ridden board. The count stays at 1, so it is the child
    // alone that hides the spare.
    engine::GameObject& ridden = world().CreateObject("Skis", &bone.transform());
    sandbox.Driver().StepFor(0.05);  // a few physics steps
    EXPECT_FALSE(spare.activeSelf());
    world().Destroy(ridden);
    // The component looks again while time steps, so the spare returns after this step and not at
    // the moment of the Destroy call.
    sandbox.Driver().StepFor(0.05);
    EXPECT_TRUE(spare.activeSelf());
}

TEST_F(ModelDressingTest, ABoardModelTakesTheLookOfTheBoardInUse) {
    auto templateMesh = engine::Mesh::Box();
    auto templateMaterial = std::make_shared<engine::Material>("Template");
    auto mesh003 = engine::Mesh::Box(glm::vec3(2.0f));
    auto material003 = std::make_shared<engine::Material>("003");
    // Makes a board with the template look and an inactive child holding the look table. The child
    // restyles its parent's renderer when it is switched on, so the code in use must be set before
    // that. The "001" row comes first as a decoy: taking the first row instead of matching the
    // code would give the wrong mesh.
    auto build = [&](const char* name) -> engine::GameObject& {
        engine::GameObject& board = world().CreateObject(name);
        auto& renderer = board.AddComponent<engine::MeshRenderer>();
        renderer.mesh = templateMesh;
        renderer.SetSharedMaterial(templateMaterial);
        engine::GameObject& look = world().CreateObject("Look", &board.transform());
        look.SetActive(false);
        look.AddComponent<ChangeMeshHoverboard>().listHoverboard = {{"001", engine::Mesh::Box(), nullptr},
                                                                    {"003", mesh003, material003}};
        return board;
    };
    M::codeSkisUse = "003";
    engine::GameObject& shown = build("Shown");
    shown.transform().GetChild(0)->gameObject().SetActive(true);
    EXPECT_EQ(shown.GetComponent<engine::MeshRenderer>()->mesh, mesh003);
    // Materials are shared pointers, so this compares identity: the very object from the table,
    // not a lookalike.
    EXPECT_EQ(shown.GetComponent<engine::MeshRenderer>()->sharedMaterial(), material003);

    M::codeSkisUse = "009";  // no entry: the template's own look stays
    engine::GameObject& plain = build("Plain");
    plain.transform().GetChild(0)->gameObject().SetActive(true);
    EXPECT_EQ(plain.GetComponent<engine::MeshRenderer>()->mesh, templateMesh);
    EXPECT_EQ(plain.GetComponent<engine::MeshRenderer>()->sharedMaterial(), templateMaterial);
}

TEST_F(ModelDressingTest, TheSegmentPoolFollowsTheMainObjectsVisibility) {
    engine::GameObject& main = world().CreateObject("Main");
    auto& follower = main.AddComponent<CheckActiveMain>();
    main.SetActive(false);  // no pool yet: nothing to do
    engine::GameObject& pool = world().CreateObject("Pool");
    M::poolTerrains = pool.AddComponent<CreatePoolTerrains>();
    // Hidden by hand, so that the next check can pass only if switching the main object on shows
    // the pool.
    pool.SetActive(false);
    main.SetActive(true);
    EXPECT_TRUE(pool.activeSelf());
    // Disabling the component alone, with its object still active, must hide the pool just as
    // hiding the object does.
    follower.SetEnabled(false);
    EXPECT_FALSE(pool.activeSelf());
    follower.SetEnabled(true);
    EXPECT_TRUE(pool.activeSelf());
    main.SetActive(false);
    EXPECT_FALSE(pool.activeSelf());
}

TEST_F(ModelDressingTest, AnExtraChildIsCopiedOnceWhenTheModelStarts) {
    engine::GameObject& extra = world().CreateObject("Extra");
    engine::GameObject& model = world().CreateObject("Model");
    model.AddComponent<AddChangeMesh>().objectCheck = extra;
    // Three frames rather than one: a copy made on each update would leave three children instead
    // of one.
    sandbox.Driver().StepFrames(3);
    ASSERT_EQ(model.transform().childCount(), 1);
    EXPECT_EQ(model.transform().GetChild(0)->gameObject().name(), "Extra(Clone)");
}

TEST_F(ModelDressingTest, TheCataloguePublishesItsListsAndSurvivesSceneLoads) {
    world().RegisterScene("Other", [](engine::World&) {});
    engine::GameObject& holder = world().CreateObject("ListCharacterUse");
    // The template is a child of the catalogue's object, so it lives through a scene load only if
    // that whole object is kept.
    engine::GameObject& hero = world().CreateObject("Hero", &holder.transform());
    auto& list = holder.AddComponent<ListCharacterUse>();
    list.listHeroUse = {hero};
    list.characterCloths = {CharacterCloth(30001, hero)};
    // The lists reach Modules once the component has had a frame to start, so they are read after
    // this.
    sandbox.Driver().StepFrame();
    ASSERT_EQ(M::listHeroCloth.size(), 1u);
    EXPECT_EQ(M::listHeroCloth[0].model.Get(), &hero);
    ASSERT_EQ(M::listHeroUse.size(), 1u);
    EXPECT_TRUE(world().LoadSceneNow("Other"));
    sandbox.Driver().StepFrame();
    EXPECT_TRUE(M::listHeroCloth[0].model);  // the templates live on
}

}  // namespace
}  // namespace qv
