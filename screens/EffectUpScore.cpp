/*
 * Steps a number text towards its target on the physics clock. Awake records the resting colour
 * and size, and StartEffect derives from them the change per step. FixedUpdate then adds a step,
 * shows the number and moves the pulse up and back down, until Finish sets the exact end values.
 * runUp and runTime hold the phase, and mesEffect tells whether a count is running.
 */
#include "screens/EffectUpScore.h"

#include "engine/core/Log.h"
#include "state/Util.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace qv {
namespace {

// The whole number a count text shows, its group commas skipped; 0 when it shows none.
float NumberShownBy(const std::string& shown) {
    std::int64_t value = 0;
    bool anyDigit = false;
    for (const char c : shown) {
        if (c == ',') continue;
        // Reading stops at the first other character: "1,250" gives 1250, "12.5K" gives 12 and
        // "-40" gives 0.
        if (c < '0' || c > '9') break;
        anyDigit = true;
        if (value > (INT64_MAX - 9) / 10) break;  // far beyond any count a float carries
        value = value * 10 + (c - '0');
    }
    if (!anyDigit && !shown.empty()) engine::log::Info("count-up starts from 0: the text shows no number");
    return static_cast<float>(value);
}

}  // namespace

void EffectUpScore::Awake() {
    timeHalfEffect = timeEffect / 2;
    myText = gameObject().GetComponent<engine::Text>();
    if (const engine::Text* text = myText.Get()) {
        oldColor = text->color;
        oldSize = static_cast<float>(text->fontSize);
    }
}

void EffectUpScore::StartEffect(float score, bool beFormat, float oldScore, bool beFormatComma) {
    needFormat = beFormat;
    needFormatComma = beFormatComma;
    if (!needFormat && !needFormatComma) {
        const engine::Text* text = myText.Get();
        oldScore = text != nullptr ? NumberShownBy(text->text) : 0.0f;
    }
    // Both divisors are at least 1, so a zero or negative duration cannot divide by zero.
    const int steps = timeEffect > 0 ? timeEffect : 1;
    const int half = timeHalfEffect > 0 ? timeHalfEffect : 1;
    stepScore = (score - oldScore) / static_cast<float>(steps);
    scoreNew = score;
    scoreRun = oldScore;
    stepColor = (colorEffect - oldColor) / static_cast<float>(half);
    stepSize = static_cast<float>(addSizeFont) / static_cast<float>(half);
    pulseSize = oldSize;
    runTime = 0;
    runUp = true;
    mesEffect = true;
}

void EffectUpScore::FixedUpdate() {
    if (!mesEffect) return;
    scoreRun += stepScore;
    ShowNumber();
    // With timeEffect 10 and half 5, steps 1 to 4 grow, step 5 turns, 6 to 9 shrink and step 10
    // finishes. A size of 20 with 5 to add therefore peaks at 24, and a count from 0 to 100 moves
    // by 10 a step.
    if (runTime < timeHalfEffect - 1) {
        ++runTime;
        StepPulse();
    } else if (runUp) {
        runUp = false;
        runTime = 0;
    } else {
        Finish();
    }
}

void EffectUpScore::StepPulse() {
    engine::Text* text = myText.Get();
    if (text == nullptr) return;
    const float sign = runUp ? 1.0f : -1.0f;
    text->color += sign * stepColor;
    pulseSize += sign * stepSize;
    text->fontSize = static_cast<int>(std::lround(pulseSize));
}

void EffectUpScore::Finish() {
    mesEffect = false;
    // Replaces the running sum, which may carry rounding error from the repeated additions.
    scoreRun = scoreNew;
    ShowNumber();
    if (engine::Text* text = myText.Get()) {
        text->color = oldColor;
        text->fontSize = static_cast<int>(std::lround(oldSize));
    }
}

void EffectUpScore::ShowNumber() {
    engine::Text* text = myText.Get();
    if (text == nullptr) return;
    const auto whole = static_cast<std::int64_t>(std::llround(static_cast<double>(scoreRun)));
    if (needFormat) {
        text->text = Util::ValueFormatting(Decimal(whole), 0);
    } else if (needFormatComma) {
        // The sign is taken off before grouping and put back after, so only digits are passed on.
        const std::string digits = Util::ValueFormatComma(std::to_string(whole < 0 ? -whole : whole));
        text->text = whole < 0 ? "-" + digits : digits;
    } else {
        text->text = std::to_string(whole);
    }
}

}  // namespace qv
