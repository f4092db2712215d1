#include "framework/production/generators/GeneratorsSaveData.h"

#include "framework/core/time/TimeHelper.h"
#include "framework/production/generators/GeneratorsModule.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

float GeneratorData::TimeLeft() const {
    return std::isfinite(nextGenerationTimeLeft) ? std::max(nextGenerationTimeLeft, 0.0f) : 0;
}

void GeneratorsSaveData::Fill(GeneratorsModule& module) {
    saveTimestamp = TimeHelper::GetTimestamp();
    list.clear();
    for (const auto& generator : module.Controller().Generators())
        list.push_back({generator->Level(), generator->NextGenerationTimeLeft()});
}

}
