#pragma once

#include "game/shell/tooltips/Tooltip.h"

namespace com::Ostavel::Mirefold {

class OpenedGeneratorPanel;

/// Counts down the last ten levels to a shop's next milestone.
class GeneratorUpgradeTooltipController final : public TooltipController {
public:
    static void Describe(Type<GeneratorUpgradeTooltipController>& type);

private:
    void Start() override;
    void Show() override;

    Handle<OpenedGeneratorPanel> _openedGeneratorPanel;
};

}
