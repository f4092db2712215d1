#pragma once

#include "engine/scene/Behaviour.h"

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::Mirefold {

class GeneratorsView;

/// The button that steps through how many levels one purchase buys, for all shops at once.
class LevelsUpgrade : public Behaviour {
public:
    static void Describe(Type<LevelsUpgrade>& type);

    void NextLevelsUpgrade();

private:
    // The entries that are not a number of levels.
    static constexpr int AllAffordable = 0;
    static constexpr int ToNextMilestone = -1;

    void Start() override;
    void Initialize();
    void FitToBalance();
    void FitToLevel(std::uint32_t gained);
    void StopFollowingBalance();

    Handle<GeneratorsView> _generatorsView;
    Handle<Text> _levelsUpgradeText;
    std::vector<int> _levelsUpgrade{1};
    size_t _levelsUpgradeIndex = 0;
};

}
