/*
 * Runs the resume count-down by cloning the number template into this box and handing the clone
 * its start number and the box itself as `parentMe`. With no usable template it restores the time
 * scale and hides the box itself.
 */
#include "screens/MessageTimeCount.h"

#include "screens/UpdateCountTime.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"

#include "engine/core/Log.h"

#include <glm/gtc/quaternion.hpp>

namespace qv {

void MessageTimeCount::StartCount() {
    const int language = Modules::indexLanguage;
    if (engine::Text* caption = textStartIn.Get()) {
        caption->text = AllLanguages::Text("playStartIn", language);
        caption->font = AllLanguages::FontA(language);
    }
    const engine::GameObject* number = effectTimeShow.Get();
    if (!number || !number->GetComponent<UpdateCountTime>()) {
        // Without a number nothing would give the time back: the run resumes at once.
        engine::log::Warn("the count-down box has no number to show: the run resumes at once");
        world().SetTimeScale(1.0f);
        gameObject().SetActive(false);
        return;
    }
    engine::GameObject& copy = world().Instantiate(*number, &transform());
    copy.transform().SetLocalPosition(pointShow);
    copy.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* count = copy.GetComponent<UpdateCountTime>();
    count->parentMe = &gameObject();
    count->timeBegin = numberBegin;
    // Switched on after `parentMe` and `timeBegin` are written, so a template kept inactive does
    // not begin counting before it knows its box and its first number.
    copy.SetActive(true);
}

}  // namespace qv
