// The main scene's HUD, dialogs and page roots come from ui/main_game_hud.json: the file builds
// without a fault and wires every page field the scene's other builders leave to it.
#include "content/MainGameHud.h"

#include "screens/PageMainGame.h"
#include "state/Modules.h"
#include "tests/support/FrameDriver.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

// The names of the page's named references that point nowhere.
class EmptyRefs final : public engine::RefVisitor {
public:
    void Visit(engine::RefBase&) override {}
    void VisitNamed(std::string_view name, engine::RefBase& ref) override {
        if (!ref.TargetObject()) names.emplace_back(name);
    }
    std::vector<std::string> names;
};

TEST(MainGameHud, TheLayoutBuildsWithoutAWarningAndWiresEveryPageFieldItOwns) {
    test::FrameDriver driver;
    engine::World& world = driver.world();
    world.paths().assetsDir = std::filesystem::path(QV_SOURCE_DIR) / "assets";
    engine::GameObject& mainRoot = world.CreateObject("MainGame");
    engine::GameObject& camera = world.CreateObject("MainCamera", &mainRoot.transform());
    camera.SetActive(false);  // the page stays asleep: this checks the build, not the page
    auto& page = camera.AddComponent<PageMainGame>();
    const auto iconsBefore = Modules::listIconItem;

    engine::log::Capture log;
    MainGameHud::Build(world, mainRoot, page, nullptr);
    const auto lines = log.Lines();
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.find("ui/") != std::string::npos; }))
            << lines.front();

    EmptyRefs empty;
    page.DeclareRefs(empty);
    // Set by the scene's other builders (track, camera, chaser, catalogue) or made by the page.
    const std::set<std::string> elsewhere = {"terrainController", "cameraController", "createEnemyLeft", "policeCar",
                                             "carPolice", "itemShoeLeft", "itemShoeRight", "itemMagnet",
                                             "itemRocket", "itemCable", "itemPitCar",
                                             // dialogs that hold the back key, laid out with their own pages
                                             "getSkisBox", "getKeysBox", "missionsBox", "challengeBox",
                                             "rateBox", "shareFBBox",
                                             "inviteFBBox", "networkBox", "roomBox", "findOpponentsBox",
                                             // the menu links' buttons and red dots, laid out with the links
                                             "tryHeroBtn", "tryHeroImage", "buttonAwardAD", "heroRed", "missionRed",
                                             "turntableRed", "boxRed", "forestRed"};
    for (const std::string& name : empty.names) EXPECT_TRUE(elsewhere.count(name)) << name << " is not wired";
    EXPECT_EQ(page.textCoinPlay->text, "0");
    EXPECT_EQ(page.containGameOver->transform().parent(), nullptr);  // the page roots are scene roots
    EXPECT_FALSE(page.containGameOver->activeSelf());
    EXPECT_TRUE(page.containMainGame->transform().Find("CanvasMainGame")->gameObject().activeSelf());
    Modules::listIconItem = iconsBefore;
}

}  // namespace
}  // namespace qv
