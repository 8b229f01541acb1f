/*
 * Runs the steps from front to back, holding each in a local so that it outlives changes to the
 * vector.
 */
#include "state/InjectManager.h"

#include <utility>

namespace qv {

void InjectManager::RegisterInjects(std::vector<Step> _injects) {
    injects = std::move(_injects);
    ExecuteNext();
}

void InjectManager::ExecuteNext() {
    if (injects.empty()) return;
    Step step = std::move(injects.front());
    injects.erase(injects.begin());
    if (step) step();
}

}  // namespace qv
