#pragma once
// The toast queue. For now it queues the toasts it is asked for; showing them comes with the
// meta-game.

#include "engine/core/World.h"

#include <string>
#include <utility>
#include <vector>

namespace qv {

class NoticeController final : public engine::ComponentOf<NoticeController> {
public:
    struct Toast {
        std::string content;
        bool beMission = false;      // show the mission-complete marks
        bool translateById = false;  // content is the id of a keyed text
    };

    void CallStart(std::string content, bool beMission, bool translateById) {
        queued.push_back({std::move(content), beMission, translateById});
    }

    std::vector<Toast> queued;
};

}  // namespace qv
