#pragma once
// The one rewarded-video button of every page: while the ad service has a video ready it shows
// the page's video button, otherwise its loading mark, checked every frame, and only while the
// page still offers the video (`offered`; the revive box withdraws it once the run's video revive
// is spent). It also owns the request: from a tap until the service answers, further taps are
// ignored, so one answer comes per request and a page never grants a video reward twice.
//
// The component sits on an object that stays shown while the page is (the box or the area that
// holds the two), because a hidden object gets no frame.
//
//     if (!videoButton->Request("NormalGameOverDoubleCoin", [this](bool rewarded) { ... })) return;

#include "engine/core/World.h"

#include <functional>
#include <string>

namespace qv {

class VideoButton final : public engine::ComponentOf<VideoButton> {
public:
    engine::Ref<engine::GameObject> button;   // shown while a video is ready
    engine::Ref<engine::GameObject> loading;  // shown while none is
    bool offered = true;                      // false hides both

    // Shows the button or the mark as the service stands now.
    void Refresh();
    void Update() override { Refresh(); }

    // Asks for a rewarded video for `placement`; `answer` gets whether it was earned, once.
    // False, asking nothing, while an earlier request is unanswered.
    bool Request(const std::string& placement, std::function<void(bool rewarded)> answer);
    bool Pending() const { return pending; }

    void DeclareRefs(engine::RefVisitor& v) override { ENGINE_FIELDS(v, button, loading, offered); }

private:
    bool pending = false;
};

}  // namespace qv
