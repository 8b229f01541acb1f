#pragma once
// LoadingOverlay: the waiting overlay on the page root Modules::containLoading, built from
// ui/loading.json: a dimmed backdrop over every other canvas that takes every tap, and a box with
// the notice and its dots (TextLoading). The root carries the LoadingPanel its openers call.

#include "content/UiLayoutLoader.h"

#include "engine/core/World.h"

namespace qv {

class LoadingPanel;

class LoadingOverlay final {
public:
    static constexpr const char* kLayoutFile = "ui/loading.json";

    // The overlay under `root`; its LoadingPanel.
    static LoadingPanel& Build(UiLayoutLoader& loader, engine::GameObject& root);
};

}  // namespace qv
