#pragma once
// A component that writes every hook it receives into a shared log as "<label>.<Hook>", so a test
// can compare the order of hooks across components (and, later, contact hooks from physics).

#include "engine/core/ComponentOf.h"

#include <string>
#include <vector>

namespace qv::test {

using HookLog = std::vector<std::string>;

class HookRecorder final : public engine::ComponentOf<HookRecorder> {
public:
    HookRecorder(HookLog& log, std::string label) : log(&log), label(std::move(label)) {}

    // Off: FixedUpdate, Update and LateUpdate are not written (for tests about the other hooks).
    bool recordFrames = true;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override { WriteFrame("FixedUpdate"); }
    void Update() override { WriteFrame("Update"); }
    void LateUpdate() override { WriteFrame("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnTriggerEnter(engine::Collider&) override { Write("OnTriggerEnter"); }
    void OnTriggerStay(engine::Collider&) override { Write("OnTriggerStay"); }
    void OnTriggerExit(engine::Collider&) override { Write("OnTriggerExit"); }
    void OnCollisionEnter(const engine::Collision&) override { Write("OnCollisionEnter"); }
    void OnCollisionExit(const engine::Collision&) override { Write("OnCollisionExit"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause(true)" : "Pause(false)"); }

private:
    void Write(const char* hook) { log->push_back(label + "." + hook); }
    void WriteFrame(const char* hook) {
        if (recordFrames) Write(hook);
    }

    HookLog* log;
    std::string label;
};

}  // namespace qv::test
