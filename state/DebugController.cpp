/*
 * Hands textDebug to Modules in Awake, then in Start sets going the repeating calls that edit its
 * text. ShowFPS adds a line at the end and ClearText drops lines from the front, so the newest
 * entries survive. Both return at once when textDebug is not set.
 */
#include "state/DebugController.h"

#include "state/Modules.h"

#include "engine/core/MessageTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv {

const engine::MessageTable* DebugController::Messages() const {
    // Built on the first call and kept for the rest of the run, so the returned pointer stays
    // valid.
    static const auto table = engine::MessageTable::Of<DebugController>(
        {{"ShowFPS", &DebugController::ShowFPS}, {"ClearText", &DebugController::ClearText}});
    return &table;
}

void DebugController::Awake() { Modules::textDebug = textDebug; }

void DebugController::Start() {
    if (checkFPS) InvokeRepeating(&DebugController::ShowFPS, kFpsPeriodSeconds, kFpsPeriodSeconds);
    InvokeRepeating(&DebugController::ClearText, kClearPeriodSeconds, kClearPeriodSeconds);
}

void DebugController::ShowFPS() {
    if (!textDebug) return;
    const float frame = time().smoothDeltaTime;
    // Before the first measured frame there is no rate to show (and no division by zero).
    if (frame <= 0.0f) return;
    textDebug->text += "\nFPS:" + std::to_string(1.0f / frame);
}

void DebugController::ClearText() {
    if (!textDebug) return;
    // These are views into textDebug->text, so that string must stay unchanged until kept has been
    // built.
    std::vector<std::string_view> lines;
    const std::string_view text = textDebug->text;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (lines.size() <= kMaxLines) return;
    std::string kept;
    // With 32 lines first is 2, and the lines at index 2 to 31 are joined again.
    const std::size_t first = lines.size() - kMaxLines;
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (i != first) kept += '\n';
        kept += lines[i];
    }
    textDebug->text = std::move(kept);
}

}  // namespace qv
