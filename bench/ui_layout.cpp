// The page layout loader building one page of 200 widgets, 50 of them texts: a list of 50 rows from
// one template (a styled row, its title, its icon and its button), with the page's fields wired by
// name, as a shop or rank page is. Each round parses the file and builds the page; the page is
// destroyed between rounds, off the clock. The goal: at most 5 ms a page in Release.

#include "content/AssetJson.h"
#include "content/UiLayoutLoader.h"
#include "content/UiStyle.h"
#include "tests/support/FrameDriver.h"

#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kRows = 50;

std::string PageOfRows() {
    std::string rows;
    for (int i = 0; i < kRows; ++i) {
        rows += (i ? ",\n" : "") + std::string(R"({"name": "Row)") + std::to_string(i) +
                R"(", "use": "Row", "rect": {"position": [0, )" + std::to_string(-120 * i) + "]}}";
    }
    return R"({
  "templates": {
    "Row": {
      "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [640, 110]},
      "components": [{"type": "Image", "style": "panel.plain"}],
      "children": [
        {"name": "Title", "rect": {"anchor": "left", "pivot": [0, 0.5], "position": [120, 0], "size": [300, 60]},
         "components": [{"type": "Text", "style": "text.heading", "text": "Row", "alignment": "middle-left"}]},
        {"name": "Icon", "rect": {"anchor": "left", "pivot": [0, 0.5], "position": [16, 0], "size": [88, 88]},
         "components": [{"type": "Image", "sprite": "icon_coin"}]},
        {"name": "Buy", "rect": {"anchor": "right", "pivot": [1, 0.5], "position": [-16, 0], "size": [180, 80]},
         "components": [{"type": "Image", "style": "button.accept"}, {"type": "Button"}]}
      ]
    }
  },
  "objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Page", "rect": {"anchor": "stretch", "size": [0, 0]}, "components": [{"type": "PageHighScore",
      "parentHero": "Row0", "scoreShow": 10}], "children": [)" +
           rows + "]}]}]}";
}

void BuildPageOf200Widgets(benchmark::State& state) {
    qv::test::FrameDriver driver;
    engine::World& world = driver.world();
    world.paths().assetsDir = std::filesystem::path(QV_SOURCE_DIR) / "assets";
    const qv::UiStyle style = qv::UiStyle::Load(world.paths().assetsDir);
    const std::string text = PageOfRows();
    qv::UiLayoutLoader loader(world, style);
    std::size_t widgets = 0;
    for (auto _ : state) {
        const qv::UiLayout page = loader.Build(qv::AssetJson::FromText(text, "ui/bench.json"), nullptr);
        // Every object with a rectangle but the canvas and the page itself: the rows' widgets.
        widgets = page.roots.front()->GetComponentsInChildren<engine::RectTransform>(true).size() - 2;
        state.PauseTiming();
        for (engine::GameObject* root : page.roots) world.Destroy(*root);
        driver.StepFrame();
        state.ResumeTiming();
    }
    state.counters["widgets"] = static_cast<double>(widgets);
}
BENCHMARK(BuildPageOf200Widgets)->Unit(benchmark::kMillisecond);

}  // namespace
