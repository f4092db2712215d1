#pragma once

#include "engine/core/Event.h"
#include "framework/production/generators/Milestones.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

class GeneratorsModule;

/// Rewards an even tower: when the lowest level of all generators passes a milestone, every generator takes that
/// milestone's factor a second time.
class GeneratorsProgression final : public Tracked {
public:
    explicit GeneratorsProgression(GeneratorsModule& context);

    std::uint32_t MinLevel() const { return _minLevel; }
    float GlobalPowerMultiplier() const { return _globalPowerMultiplier; }
    float GlobalRateMultiplier() const { return _globalRateMultiplier; }

    /// Looks at the levels again. The multipliers never shrink here.
    void SetMinLevel();
    /// Back to level 0 and no multipliers, without events.
    void Restart();

    /// Carries the previous lowest level.
    Event<std::uint32_t> OnMinLevelChange;
    // Each carries the factor that was just gained.
    Event<float> OnGlobalLevelPowerMultipliersChange;
    Event<float> OnGlobalLevelRateMultipliersChange;

private:
    void Gain(float& multiplier, const Milestones<float>& milestones, std::uint32_t previousMinLevel,
              const Event<float>& onChange);

    GeneratorsModule& _context;
    // The whole tables: the settings' last levels do not bound these.
    Milestones<float> _powerMilestones;
    Milestones<float> _rateMilestones;
    float _globalPowerMultiplier = 1;
    float _globalRateMultiplier = 1;
    std::uint32_t _minLevel = 0;
};

}
