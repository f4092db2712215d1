#pragma once

#include "engine/scene/Prefab.h"
#include "framework/core/rules/ICondition.h"
#include "framework/core/rules/IEquation.h"

namespace com::Ostavel {
class Sprite;
}

namespace com::Ostavel::HalcyraFramework::inline Generators {

class Generator;

/// One shop as authored: its formulas, name and icon. Rules name a model and reach the live generator through it.
class GeneratorModel final : public Asset {
public:
    static void Describe(Type<GeneratorModel>& type);

    const std::string& Key() const { return AssetName(); }
    /// In the player's language.
    const std::string& Name() const;
    const std::string& NameTerm() const { return _nameTerm; }
    Sprite* Icon() const { return _icon; }
    /// How many active cards it takes for the information button to show its top state.
    int CardsNeededForUltimateState() const { return _cardsNeededForUltimateState; }

    /// `{level}`: the seconds of one cycle.
    const IEquation& RateEquation() const { return *_rateEquation; }
    /// `{level}`: what one cycle pays, before any multiplier. It must be 0 at level 0.
    const IEquation& PowerEquation() const { return *_powerEquation; }
    /// `{level, levels bought}`.
    const IEquation& UpgradeCostEquation() const { return *_upgradeCostEquation; }
    /// `{level, amount}`: how many levels the amount buys.
    const IEquation& MaxLevelsUpgradeEquation() const { return *_maxLevelsUpgradeEquation; }
    /// Null for a generator that never collects by itself.
    const ICondition* AutoCollectCondition() const { return _autoCollectCondition.get(); }

    /// The generator last made from this model; null before the first.
    Generator* Controller() const { return _controller; }
    std::unique_ptr<Generator> GetController();

    /// A copy of the template that is named after this model.
    Node& InstantiatePrefab(NodeRef parent = nullptr) const { return Prefab::Named(Key()).Instantiate(parent); }
    template <class T>
    T& InstantiatePrefab(NodeRef parent = nullptr) const {
        return Prefab::Named(Key()).Instantiate<T>(parent);
    }

private:
    std::shared_ptr<IEquation> _rateEquation;
    std::shared_ptr<IEquation> _powerEquation;
    std::shared_ptr<IEquation> _upgradeCostEquation;
    std::shared_ptr<IEquation> _maxLevelsUpgradeEquation;
    std::shared_ptr<ICondition> _autoCollectCondition;
    std::string _nameTerm;
    Sprite* _icon = nullptr;
    int _cardsNeededForUltimateState = 0;

    Handle<Generator> _controller;
    mutable std::string _name;
    /// Of the localization, when `_name` was translated.
    mutable int _nameRevision = -1;
};

}
