#pragma once
// LoadingPanel: the modal waiting overlay (the page root Modules::containLoading). Whoever opens
// it activates the root and then calls CallStart with the notice to show beside the animated
// dots; it closes itself 15 s after it was shown unless its opener deactivates the root first.
// Showing it again starts the 15 s again.

#include "state/TextLoading.h"

#include "engine/core/World.h"

#include <string>

namespace qv {

class LoadingPanel final : public engine::ComponentOf<LoadingPanel> {
public:
    engine::Ref<TextLoading> contentNotice;
    float closeTime = 15.0f;   // seconds shown before it closes itself
    float currentTime = 0.0f;  // seconds shown so far (scaled time)

    void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, contentNotice, closeTime); }

    // The base text of the dots becomes `notice`; an empty notice shows the "Please wait a
    // moment" text of the player's language.
    void CallStart(const std::string& notice);

protected:
    void OnEnable() override { currentTime = 0.0f; }
    void Update() override;
};

}  // namespace qv
