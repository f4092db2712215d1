#pragma once

#include "game/screens/settings/SettingsPanel.h"

namespace com::Ostavel {
class Image;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline Generators {
class Generator;
class GeneratorsModule;
}

namespace com::Ostavel::Mirefold {

class StatisticsView;

/// What the market has earned, and what it and each shop make in a second without any boost, as of its opening.
class StatisticsScreen : public SettingsPanelOf<StatisticsView> {
public:
    static void Describe(Type<StatisticsScreen>& type);

    /// In the currency that the shops earn.
    std::string FormatAmount(double amount) const;

private:
    void OnShowStart() override;

    Handle<Text> _globalStatsText;
    Handle<Node> _generatorsStatsContent;
    Prefab _generatorStatsPanelPrefab;
};

/// One shop's row in the statistics.
class GeneratorStatsPanel : public Behaviour {
public:
    static void Describe(Type<GeneratorStatsPanel>& type);

    void Init(const Generator& generator, const StatisticsScreen& screen);

private:
    Handle<Image> _generatorIcon;
    Handle<Text> _nameText;
    Handle<Text> _statisticsText;
};

class StatisticsView : public SettingsPanelViewOf<StatisticsScreen> {
public:
    StatisticsView() : SettingsPanelViewOf(EScreen::Settings_Statistics) {}
    static void Describe(Type<StatisticsView>& type);

    GeneratorsModule& GetGeneratorsModule() const { return *_generatorsModule; }

private:
    GeneratorsModule* _generatorsModule = nullptr;
};

}
