#pragma once
// The toast queue. For now it queues the toasts it is asked for; showing them comes with the
// meta-game.

#include "state/NoticeData.h"

#include "engine/core/World.h"

#include <string>
#include <utility>
#include <vector>

namespace qv {

class NoticeController final : public engine::ComponentOf<NoticeController> {
public:
    using Toast = NoticeData;

    void CallStart(std::string content, bool beMission, bool translateById) {
        queued.push_back({std::move(content), beMission, translateById});
    }

    std::vector<NoticeData> queued;
};

}  // namespace qv
