#pragma once

#include "engine/render/SortingLayer.h"
#include "engine/scene/Behaviour.h"
#include "framework/production/generators/Generator.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Canvas;
}

namespace com::Ostavel::Mirefold {

class GeneratorPanel;
class GeneratorsView;

/// What a floor shows: its shop for sale, or its shop at work.
class IGeneratorPanel {
public:
    virtual ~IGeneratorPanel() = default;

    virtual GeneratorPanel& GetGeneratorPanel() const = 0;
    virtual Canvas& GetCanvas() const = 0;
    virtual void Init(GeneratorPanel& floor) = 0;
    virtual void SetSortingLayer(SortingLayer layer) = 0;
    virtual void SetCanvasSortingLayer(SortingLayer layer) = 0;
    virtual void Destroy() = 0;
};

/// What both contents of a floor have in common: a canvas in the world, and the way to their shop.
class FloorContent : public Behaviour, public IGeneratorPanel {
public:
    static void Describe(Type<FloorContent>& type);

    GeneratorPanel& GetGeneratorPanel() const override;
    Canvas& GetCanvas() const override;
    Generator& GetGenerator() const;
    GeneratorsView& Context() const;

    void Init(GeneratorPanel& floor) override;
    void SetSortingLayer(SortingLayer) override {}
    void SetCanvasSortingLayer(SortingLayer layer) override;
    void Destroy() override;

    /// Takes what the shop has stored, if anything.
    void Collect();

protected:
    // The shop's next upgrade.
    std::string FormatUpgradeCost() const;
    bool CanPayUpgrade() const;

private:
    Handle<Canvas> _canvas;
    Handle<GeneratorPanel> _generatorPanel;
};

}
