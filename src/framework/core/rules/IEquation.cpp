/*
 * Reads an equation field from a bare number or as a rule.
 */
#include "framework/core/rules/IEquation.h"

#include "framework/core/rules/equations/FormulaEquations.h"

namespace com::Ostavel {

using namespace HalcyraFramework;

void Codec<std::shared_ptr<IEquation>>::Read(std::shared_ptr<IEquation>& value, const Data& data,
                                             const ReadContext& context) {
    if (data.IsNumber())
        value = std::make_shared<SimpleValueEquation>(data.AsFloat());
    else
        RuleCodec::Read(value, data, context);
    // Null content and an empty holder both leave `value` null, so the check follows both
    // branches.
    if (!value)
        data.Fail("an equation is missing");
}

}
