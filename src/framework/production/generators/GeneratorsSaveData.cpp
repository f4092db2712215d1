#include "framework/production/generators/GeneratorsSaveData.h"

#include "framework/core/time/TimeHelper.h"
#include "framework/production/generators/GeneratorsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

float GeneratorData::TimeLeft() const {
    return std::isfinite(nextGenerationTimeLeft) ? std::max(nextGenerationTimeLeft, 0.0f) : 0;
}

double GeneratorData::CurrencyStored() const {
    return std::isfinite(currencyStored) ? std::max(currencyStored, 0.0) : 0;
}

void GeneratorsSaveData::Fill(GeneratorsModule& module) {
    // Time away is counted from the latest moment the game has seen. A clock set back must not make the hours before
    // that moment count as time away a second time once it is right again.
    const double now = TimeHelper::GetTimestamp();
    const bool isAhead = std::isfinite(saveTimestamp) && saveTimestamp > now &&
                         saveTimestamp - std::max(now, FirstDay) < LongestClockSetBack;
    saveTimestamp = isAhead ? saveTimestamp : now;
    list.clear();
    for (const auto& generator : module.Controller().Generators())
        list.push_back({generator->Level(), generator->NextGenerationTimeLeft(), generator->CurrencyStored()});
}

}
