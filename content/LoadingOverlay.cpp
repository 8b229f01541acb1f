/*
 * Reuses the root's LoadingPanel or adds one, before the layout is built, because the layout is
 * wired to it.
 */
#include "content/LoadingOverlay.h"

#include "state/LoadingPanel.h"

namespace qv {

LoadingPanel& LoadingOverlay::Build(UiLayoutLoader& loader, engine::GameObject& root) {
    auto* panel = root.GetComponent<LoadingPanel>();
    if (!panel) panel = &root.AddComponent<LoadingPanel>();
    loader.Build(UiLayoutLoader::Read(loader.world(), kLayoutFile), &root, {{"LoadingPanel", panel}});
    return *panel;
}

}  // namespace qv
