#pragma once
// The checks a loaded table must pass. Each parses the table's multi-value cells into the rows'
// parsed members, puts the row's documented safe value in place of a cell that does not parse,
// logs every problem with table (`source`), row and field, and returns how many it found.

#include "state/BagDatabase.h"
#include "state/ChestBoxDatabase.h"
#include "state/ExchangeDatabase.h"
#include "state/GuideStepDatabase.h"
#include "state/HeadFrameDatabase.h"
#include "state/HeroDatabase.h"
#include "state/HighScoreRewardDatabase.h"
#include "state/IconDatabase.h"
#include "state/LanguageDatabase.h"
#include "state/MilestoneDatabase.h"
#include "state/NewMissionDatabase.h"
#include "state/SevenDayDatabase.h"
#include "state/SkisDatabase.h"
#include "state/TurnTableDatabase.h"

#include <cstddef>
#include <string>

namespace qv {

class TableChecks final {
public:
    // Prize wheel: 8 slots of 45 degrees each.
    static constexpr int kWheelSlots = 8;
    static constexpr float kSlotDegrees = 45.0f;
    static constexpr int kTutorialFirstStep = 1001;
    static constexpr int kTutorialLastStep = 1011;
    static constexpr std::size_t kSevenDayRows = 7;

    static std::size_t Check(NewMissionDatabaseTable& table, const std::string& source);
    static std::size_t Check(SevenDayDatabaseTable& table, const std::string& source);
    static std::size_t Check(LanguageDatabaseTable& table, const std::string& source);
    static std::size_t Check(BagDatabaseTable& table, const std::string& source);
    static std::size_t Check(MilestoneDatabaseTable& table, const std::string& source);
    static std::size_t Check(ExchangeDatabaseTable& table, const std::string& source);
    static std::size_t Check(TurnTableDatabaseTable& table, const std::string& source);
    static std::size_t Check(ChestBoxDatabaseTable& table, const std::string& source);
    static std::size_t Check(GuideStepDatabaseTable& table, const std::string& source);
    static std::size_t Check(HeroDatabaseTable& table, const std::string& source);
    static std::size_t Check(SkisDatabaseTable& table, const std::string& source);
    static std::size_t Check(HighScoreRewardDatabaseTable& table, const std::string& source);
    static std::size_t Check(IconDatabaseTable& table, const std::string& source);
    static std::size_t Check(HeadFrameDatabaseTable& table, const std::string& source);
};

}  // namespace qv
