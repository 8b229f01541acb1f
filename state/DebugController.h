#pragma once
// DebugController: the on-screen debug log (Modules::textDebug). Once a second it appends the
// frame rate (from the smoothed frame time) when checkFPS is set, and every 3 s it keeps only the
// last 30 lines, so the log never grows without end.

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace qv {

class DebugController final : public engine::ComponentOf<DebugController> {
public:
    static constexpr float kFpsPeriodSeconds = 1.0f;
    static constexpr float kClearPeriodSeconds = 3.0f;
    static constexpr std::size_t kMaxLines = 30;

    engine::Ref<engine::Text> textDebug;
    bool checkFPS = true;

    void DeclareRefs(engine::RefVisitor& v) override { v(textDebug); }
    const engine::MessageTable* Messages() const override;

    // Appends "\nFPS:" and 1 / smoothDeltaTime (nothing before the first measured frame).
    void ShowFPS();
    // More than 30 lines: only the last 30 stay, joined by line breaks.
    void ClearText();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace qv
