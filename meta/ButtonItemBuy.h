#pragma once
// One in-run consumable button, a child of Modules::containButtonBuy (the run page makes it from
// its template): "headStart" sets the hero on the hoverbike at once, "scoreBooster" raises the
// run's multiplier by one. A tap spends one, starts the effect, reports the use and closes the
// button ("TriClose") once none is left. In the run tutorial the head-start tap at step 5 is the
// tutorial's last step.
//
// A tap does nothing outside `play`, while time stands still (a paused run or its resume
// count-down keep the state `play`), at a count of 0, on a locked head start
// (Modules::allowUseHoverbike false), and with the score booster during the tutorial.
//
// The buttons of the container rest one on another: the head start below, the booster above it
// while a head-start button shows, else in its place (see PlaceButtons).

#include "engine/core/World.h"

#include <string>

namespace engine {
class MessageTable;
}

namespace qv {

class ButtonItemBuy final : public engine::ComponentOf<ButtonItemBuy> {
public:
    static constexpr const char* kHeadStart = "headStart";
    static constexpr const char* kScoreBooster = "scoreBooster";
    // Heights of the two rest places in the container, in canvas units.
    static constexpr float kLowerY = 21.38f;
    static constexpr float kUpperY = 235.38f;

    std::string codeItem;  // "headStart" or "scoreBooster"; empty until the run page sets it

    void ClickButton();
    // Ends the run tutorial's display: the panel hidden, the run's mission and letter panels up.
    void RemoveGuide();
    // Sends the container's other buttons to their rest places at once.
    void AddForeDown();

    // The lock over the button: the image of its child "IconLock" and that lock's children.
    void ShowLock(bool locked);

    // The rest places of every button in `container`: the head start at kLowerY, the booster at
    // kUpperY while an active head-start button is there, else at kLowerY. The buttons glide
    // there (see Update), so two never stand on one place.
    static void PlaceButtons(engine::GameObject& container);
    static float RestY(const engine::GameObject& container, const std::string& codeItem);

    const engine::MessageTable* Messages() const override;
    void DeclareRefs(engine::RefVisitor& v) override;

protected:
    // Glides toward the rest place on scaled time, so the buttons stand still in a paused run.
    void Update() override;

private:
    // Spends one of `count` (saved by `save`), reports it and updates the button; false when none.
    bool Spend(int& count, void (*save)(), const char* analyticsName);
    void CloseWhenUsedUp(int& count);
    void SetNumber(int count);
};

}  // namespace qv
