#pragma once
// One step of the menu tutorial (json/guidestep).

#include "engine/json/JsonRecord.h"

#include <string>

namespace qv {

struct GuideStepData final {
    int uniqueId = 0;
    int id = 0;  // step number, 1001 upward
    int eventType = 0;  // not read
    int guideType = 0;  // not read
    int viewId = 0;  // the page the step waits on
    int needSave = 0;  // step saved as progress when the button is pressed
    std::string uiCameraPath;
    std::string canvasPath;
    std::string path;  // scene path of the target button
    int waitAni = 0;  // 1 wait for the page to open, 2 to close, else at once
    int btnBeReset = 0;  // 1: show the target again when the step ends

    QV_JSON_FIELDS(GuideStepData, uniqueId, id, eventType, guideType, viewId, needSave, uiCameraPath, canvasPath, path, waitAni, btnBeReset)
};

}  // namespace qv
