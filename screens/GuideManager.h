#pragma once
// The menu tutorial, a component single instance of the main scene. It counts as finished once
// `currentExcuteGuideId` reaches `maxGuideId`; the main page holds back its pop-ups until then.
// Its creation picks the step to resume from the saved progress "lastDoneGuideId"; the steps
// themselves (overlay, target copy, hand) come with the screens.

#include "state/SingletonBehaviour.h"

namespace qv {

class GuideManager final : public SingletonBehaviour<GuideManager> {
public:
    static constexpr int kFirstStep = 1001;
    // Where a player who finished the in-run tutorial before the menu tutorial existed starts.
    static constexpr int kFirstStepAfterRunTutorial = 1008;

    bool IsFinished() const { return currentExcuteGuideId >= maxGuideId; }

    int maxGuideId = 1012;
    int lastDoneGuideId = 0;
    int currentExcuteGuideId = 0;

protected:
    void Awake() override;
};

}  // namespace qv
