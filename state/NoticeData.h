#pragma once
// One queued toast of the toast queue.

#include <string>

namespace qv {

struct NoticeData final {
    std::string content;
    bool beMission = false;      // show the mission-complete marks and "m_missionComplete"
    bool translateById = false;  // content is the id of a keyed text, looked up when shown
};

}  // namespace qv
