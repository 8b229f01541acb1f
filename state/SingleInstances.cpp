/*
 * Keeps a list of distinct reset functions and runs them in order of first registration.
 */
#include "state/SingleInstances.h"

#include <algorithm>
#include <vector>

namespace qv {
namespace {

std::vector<void (*)()>& Resets() {
    // Built on first call, so registering works even during static initialisation.
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void SingleInstances::RegisterReset(void (*reset)()) {
    auto& resets = Resets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void SingleInstances::ResetAll() {
    for (void (*reset)() : Resets()) reset();
}

}  // namespace qv
