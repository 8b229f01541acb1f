#pragma once
// LoadController: the loading scene's sequence. It publishes the pools, starts the segment pool's
// build one second later, then polls its progress every 0.02 s into the progress bar while the
// "Loading" text steps through its dots (one step per 0.4 s of polls, counted per poll, not by the
// clock), and once the pool is complete loads the main scene in the background. It waits as long
// as the pool needs.

#include "run/CreatePoolTerrains.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace qv {

class LoadController final : public engine::ComponentOf<LoadController> {
public:
    static constexpr float kPollSeconds = 0.02f;
    static constexpr float kDotSeconds = 0.4f;
    static constexpr float kRunDelaySeconds = 1.0f;

    std::string nameSceneLoad = "MainGame";
    engine::Ref<CreatePoolTerrains> poolTerrains;
    engine::Ref<engine::GameObject> poolOthers;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> loading;
    int count = 0;
    float timeChange = 0.0f;
    std::vector<std::string> loadingTxt{"Loading", "Loading.", "Loading..", "Loading..."};
    // Set in the editor; the sequence does not use them.
    glm::vec4 colorStart{1.0f};
    glm::vec4 colorEnd{1.0f};
    engine::Ref<engine::GameObject> effectPanel;

    void DeclareRefs(engine::RefVisitor& v) override { v(poolTerrains, poolOthers, imgProgress, loading, effectPanel); }
    const engine::MessageTable* Messages() const override;

    void CallStart();
    void CallRun();
    void CheckProgress();
    void NextScene();

protected:
    void Start() override { CallStart(); }
};

}  // namespace qv
