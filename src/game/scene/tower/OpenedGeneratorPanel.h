#pragma once

#include "engine/scene/Prefab.h"
#include "framework/production/expansions/GeneratorExpansionsController.h"
#include "game/scene/tower/IGeneratorPanel.h"

namespace com::Ostavel {
class Button;
class Image;
class ParticleSystem;
class Renderer;
class Slider;
class SpriteRenderer;
class Text;
}

namespace com::Ostavel::Mirefold {

class GeneratorInfoButton;
class WalkerCharactersSpawner;

/// A shop at work: its scenery, its cycle and level bars, and the buttons that collect, upgrade and expand it.
class OpenedGeneratorPanel : public FloorContent {
public:
    static void Describe(Type<OpenedGeneratorPanel>& type);

    void Init(GeneratorPanel& floor) override;
    void SetSortingLayer(SortingLayer layer) override;

    // Buying levels.
    void Upgrade();
    /// The plain one; a purchase that reaches a milestone has a button of its own.
    Button& UpgradeButton() const;
    std::string NextUpgradeLevelsText() const;

    // Expanding.
    GeneratorExpansionsController& ExpandGenerator() const;
    void ShowExpandPanel();
    /// For the popup, once it has closed.
    void Expand();

    // What tutorials point at.
    ParticleSystem& CollectParticles() const;

private:
    /// One of the two upgrade buttons.
    struct Offer {
        static void Describe(Type<Offer>& type);

        Handle<Button> button;
        Handle<Text> infoText;
        Handle<Text> costText;
    };

    void BuildScenery();
    void Subscribe();
    /// The sprites and particles, but no canvas.
    std::vector<Renderer*> SceneryRenderers() const;

    // The level.
    void SetLevelValues();
    void ShowYield();
    void ShowNextMilestone();
    void ShowLevelProgress(std::uint32_t lastMilestone, std::uint32_t nextMilestone);
    void PlayMilestoneEffect();

    // The buttons.
    const Offer& CurrentOffer() const { return _offersBoost ? _boostUpgrade : _upgrade; }
    void SetUpgradeValues();
    void ShowButtons(bool canExpand);
    void SetButtonInteractable();

    // The cycle.
    std::string FormatYield(double amount) const;
    void ShowTimeLeft();
    void SetCollect();
    void Generator_OnCurrencyStore();
    void Generator_OnCurrencyCollect(double amount);

    Handle<GeneratorInfoButton> _generatorInfoButton;
    Handle<Image> _iconImage;
    Handle<Slider> _levelSlider;
    Handle<Node> _levelSliderFillArea;
    Handle<Node> _levelSliderCompletedArea;
    Handle<Text> _levelText;
    Handle<Text> _levelInfoText;
    Handle<Text> _powerText;
    Offer _upgrade;
    Offer _boostUpgrade;
    Handle<Button> _expandButton;
    Handle<Slider> _nextCollectSlider;
    Handle<Node> _nextCollectSliderFillArea;
    Handle<Node> _nextCollectConstantFillArea;
    Handle<Text> _nextCollectText;
    Handle<Node> _collectPanel;
    Handle<ParticleSystem> _collectParticles;
    /// Authored extras for when the collect badge comes and goes.
    Event<> _onCollectShow;
    Event<> _onCollectHide;
    Handle<ParticleSystem> _levelMultiplierParticlesSystem;
    Handle<SpriteRenderer> _levelMultiplierFlashRenderer;
    Handle<WalkerCharactersSpawner> _charactersSpawner;
    Prefab _expandGeneratorScreenPrefab;

    double _currencyCache = 0;
    std::string _softCurrencyFormatted;
    bool _offersBoost = false;
    bool _levelMultiplierEffectActive = false;
};

}
