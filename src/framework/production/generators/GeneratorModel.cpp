/*
 * Ties a shop's authored fields to their names in the data, translates its name when asked and
 * makes the live generator that works from it.
 */
#include "framework/production/generators/GeneratorModel.h"

#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "framework/production/generators/Generator.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

void GeneratorModel::Describe(Type<GeneratorModel>& type) {
    type.Field("rateEquation", &GeneratorModel::_rateEquation)
        .Field("powerEquation", &GeneratorModel::_powerEquation)
        .Field("upgradeCostEquation", &GeneratorModel::_upgradeCostEquation)
        .Field("maxLevelsUpgradeEquation", &GeneratorModel::_maxLevelsUpgradeEquation)
        .Field("autoCollectCondition", &GeneratorModel::_autoCollectCondition)
        .Field("nameTerm", &GeneratorModel::_nameTerm)
        .Optional("icon", &GeneratorModel::_icon)
        .Field("cardsNeededForUltimateState", &GeneratorModel::_cardsNeededForUltimateState);
}

const std::string& GeneratorModel::Name() const {
    // The exchange notes the current revision while handing back the old one, so the name is
    // translated at the first call and again only after the revision has moved.
    if (std::exchange(_nameRevision, Localization::Revision()) != Localization::Revision())
        _name = Localization::Translate(_nameTerm);
    return _name;
}

std::unique_ptr<Generator> GeneratorModel::GetController() {
    auto generator = std::make_unique<Generator>(*this);
    // Only a handle stays here, since the caller owns the generator; a second call points it at
    // the newer one.
    _controller = generator.get();
    return generator;
}

}
