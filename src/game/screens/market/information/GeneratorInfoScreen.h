/*
 * Declares the screen for one generator's details and the view that opens it. The view holds what
 * comes from the scene, and the screen reaches the income sources and the card view through it,
 * keeping for itself its widgets and the current generator.
 */
#pragma once

#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Image;
class Slider;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline Generators {
class Generator;
}

namespace com::Ostavel::Mirefold {

class CardInfoView;
class CardsInEffect;
class GeneratorInfoView;
class GeneratorsView;
class IncomeFilters;
class IncomeSources;

/// One shop's figures, its way to the next milestone, and the cards that help it.
class GeneratorInfoScreen : public ScreenOf<GeneratorInfoView> {
public:
    static void Describe(Type<GeneratorInfoScreen>& type);

    void Setup(Generator& generator);

private:
    void OnSetup() override;

    void SetLevelInfo();
    // Takes the levels of the two milestones, not distances from the current level.
    void ShowWayBetween(std::uint32_t lastMilestone, std::uint32_t nextMilestone);
    void WriteFigures();

    Handle<Text> _titleText;
    Handle<Image> _iconImage;
    Handle<Text> _levelText;
    Handle<Slider> _levelSlider;
    Handle<Node> _levelSliderFillArea;
    Handle<Node> _levelSliderCompletedArea;
    Handle<Text> _levelMultiplierText;
    Handle<Text> _incomeText;
    Handle<Text> _rateText;
    Handle<Text> _incomePerSecondText;
    Handle<Text> _purchaseCostText;
    Handle<IncomeFilters> _filters;
    Handle<CardsInEffect> _cards;

    // Assigned by Setup; the private methods that write level and figures dereference it.
    Handle<Generator> _generator;
};

/// Also answers the information buttons of the scene's tower.
class GeneratorInfoView : public ViewOf<GeneratorInfoScreen> {
public:
    GeneratorInfoView() : ViewOf({.identifier = EScreen::GeneratorInfo}) {}
    static void Describe(Type<GeneratorInfoView>& type);

    IncomeSources& Sources() const;
    CardInfoView& GetCardInfoView() const;

private:
    void Start() override;

    Handle<IncomeSources> _sources;
    Handle<CardInfoView> _cardInfoView;
    // May be null, which Start checks. The two handles above are dereferenced by their getters, so
    // the scene must supply them.
    Handle<GeneratorsView> _generatorsView;
};

}
