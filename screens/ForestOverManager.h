#pragma once
// The result page of a ranked run. CallStart sets it up: the pit car is over, the season distance
// to show (GetSeasonMilestone) and the upgrade red dot are read, and the current season is stored
// as the last one in which a ranked run was finished ("GetRankRewardVersion"), which makes the
// season's rank reward due once the next season begins. Its texts and buttons come with the
// screens.

#include "screens/BaseView.h"

#include "engine/core/World.h"

namespace qv {

class ForestOverManager final : public engine::ComponentOf<ForestOverManager, BaseView> {
public:
    void CallStart();

    int calls = 0;
    int milestoneShow = 0;     // the season distance the page shows
    bool upgradeRed = false;   // the upgrade button's red dot
};

}  // namespace qv
