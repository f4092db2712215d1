#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel::HalcyraFramework::inline GeneratorsExpansions {

/// A part of a shop's scenery that expansions bring in. Components implement it.
class IExpansionComponent {
public:
    virtual ~IExpansionComponent() = default;

    virtual void SetVisible(bool visible) = 0;
    /// Gets ready to be revealed, unless it is visible already.
    virtual void PrepareExpand() = 0;
    /// Plays the reveal that was prepared.
    virtual void Expand() = 0;
};

/// One step of a shop's growth: the level it needs, what it gives and what it shows.
class Expansion {
public:
    static void Describe(Type<Expansion>& type);

    void Setup(int index) { _index = index; }
    /// Its place in the track; -1 before the track is set up.
    int Index() const { return _index; }

    double LevelRequired() const { return _levelRequired; }
    double CurrencyReward() const { return _currencyReward; }
    double GeneratorPowerMultiplicator() const { return _generatorPowerMultiplicator; }

    // Looks.
    Sprite* AchievedIcon() const { return _achievedIcon; }
    Sprite* LockedIcon() const { return _lockedIcon; }
    const std::vector<Handle<IExpansionComponent>>& VisibleComponents() const { return _visibleComponents; }
    bool IsVisible(const IExpansionComponent* component) const;
    void AlsoShowComponentsOf(const Expansion& earlier);

private:
    double _levelRequired = 0;
    double _currencyReward = 0;
    double _generatorPowerMultiplicator = 1;
    Sprite* _achievedIcon = nullptr;
    Sprite* _lockedIcon = nullptr;
    std::vector<Handle<IExpansionComponent>> _visibleComponents;
    int _index = -1;
};

}
