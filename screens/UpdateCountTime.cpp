/*
 * Counts timeBegin down by one per "UpdateValueCount" message, and at zero restarts the world's
 * time, then hides the box and destroys its own object.
 */
#include "screens/UpdateCountTime.h"

#include "engine/core/Log.h"
#include "engine/core/MessageTable.h"

#include <string>

namespace qv {

const engine::MessageTable* UpdateCountTime::Messages() const {
    static const auto table =
        engine::MessageTable::Of<UpdateCountTime>({{"UpdateValueCount", &UpdateCountTime::UpdateValueCount}});
    return &table;
}

void UpdateCountTime::Start() {
    myText = gameObject().GetComponent<engine::Text>();
    if (engine::Text* text = myText.Get()) text->text = std::to_string(timeBegin);
}

void UpdateCountTime::UpdateValueCount() {
    if (done) return;
    // Starting from 3, the calls show 2, 1 and 0, and the third one ends the count.
    timeBegin -= 1;
    if (engine::Text* text = myText.Get()) text->text = std::to_string(timeBegin);
    if (timeBegin > 0) return;
    done = true;
    world().SetTimeScale(1.0f);
    engine::log::Info("run resumed");
    if (engine::GameObject* box = parentMe.Get()) box->SetActive(false);
    world().Destroy(gameObject());
}

}  // namespace qv
