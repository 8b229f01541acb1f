/*
 * Animates the dots with a step that schedules its own successor, so the chain runs until
 * OnDisable or a new CallStart cancels it.
 */
#include "state/TextLoading.h"

#include "state/AllLanguages.h"
#include "state/Modules.h"

#include "engine/core/MessageTable.h"

namespace qv {

const engine::MessageTable* TextLoading::Messages() const {
    static const auto table = engine::MessageTable::Of<TextLoading>(
        {{"CallStart", &TextLoading::CallStart}, {"UpdateText", &TextLoading::UpdateText}});
    return &table;
}

void TextLoading::OnEnable() {
    if (!needLocal) CallStart();
}

void TextLoading::OnDisable() { CancelInvoke(&TextLoading::UpdateText); }

void TextLoading::CallStart() {
    if (needLocal) originText = AllLanguages::Text("topLoading", Modules::indexLanguage);
    // Without this, a second CallStart would leave two chains running and the dots would step
    // twice as often.
    CancelInvoke(&TextLoading::UpdateText);
    numDots = 0;
    Invoke(&TextLoading::UpdateText, kFirstStepSeconds);
}

void TextLoading::UpdateText() {
    ++numDots;
    if (numDots > kMaxDots) numDots = 0;
    if (textLoading) textLoading->text = originText + std::string(static_cast<std::size_t>(numDots), '.');
    Invoke(&TextLoading::UpdateText, kStepSeconds);
}

}  // namespace qv
