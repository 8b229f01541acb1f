/*
 * Builds three layouts in turn under roots that the page already points at, so the page's root
 * fields must be set before Build is called. A null root costs only its own layout and a warning;
 * the others are still built.
 */
#include "content/MenuOverlays.h"

#include "content/UiLayoutLoader.h"
#include "content/UiStyle.h"

#include "meta/NoticeController.h"
#include "screens/GetItemsController.h"
#include "screens/PageMainGame.h"
#include "screens/TopMenuPannel.h"

#include "engine/core/Log.h"

#include <string>
#include <type_traits>
#include <vector>

namespace qv {
namespace {

// The layout `file` under the page root `root`, its bound component (when the root carries one)
// under the class's own name.
template <class Bound>
void BuildUnder(UiLayoutLoader& loader, engine::GameObject* root, const char* file, const char* boundName) {
    if (!root) {
        engine::log::Warn("{}: the main scene has no page root for it; it is not built", file);
        return;
    }
    std::vector<UiLayoutLoader::Bound> bound;
    // With void there is no component to look up, and boundName, null in that call, is not read.
    // Otherwise a missing component is logged and the layout is built with nothing bound.
    if constexpr (!std::is_void_v<Bound>) {
        if (auto* component = root->GetComponent<Bound>()) {
            bound.push_back({boundName, component});
        } else {
            engine::log::Warn("{}: the page root \"{}\" has no {}", file, root->name(), boundName);
        }
    }
    loader.Build(UiLayoutLoader::Read(loader.world(), file), root, bound);
}

// Without a bar the page's three dialog fields stay as they were.
void ShareBarDialogs(PageMainGame& page) {
    const TopMenuPannel* bar = page.containTopMenu ? page.containTopMenu->GetComponentInChildren<TopMenuPannel>(true) : nullptr;
    if (!bar) return;
    page.rateBox = bar->rateBox;
    page.shareFBBox = bar->shareFBBox;
    page.inviteFBBox = bar->inviteFBBox;
}

}  // namespace

void MenuOverlays::Build(engine::World& world, PageMainGame& page) {
    const UiStyle style = UiStyle::Load(world.paths().assetsDir);
    UiLayoutLoader loader(world, style);
    BuildUnder<void>(loader, page.containTopMenu.Get(), kTopMenuFile, nullptr);
    BuildUnder<GetItemsController>(loader, page.containGetItem.Get(), kGetItemFile, "GetItemsController");
    BuildUnder<NoticeController>(loader, page.containNotice.Get(), kNoticeFile, "NoticeController");
    // Comes after the top bar's layout, since it copies the dialog fields the bar holds at this
    // moment.
    ShareBarDialogs(page);
}

}  // namespace qv
