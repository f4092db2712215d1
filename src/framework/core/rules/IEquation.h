#pragma once

#include "framework/core/rules/Rule.h"
#include "framework/core/rules/Variables.h"

namespace com::Ostavel::HalcyraFramework {

/// Turns a level or an amount into a number: a price, a cycle time, a target.
class IEquation : public Rule {
public:
    /// By convention the first variable is a level or an index, and the second an amount.
    virtual double Calc(Variables vars) const = 0;
};

using EquationConfig = ConfigHolder<IEquation>;

}

/// An equation field cannot be empty. A plain number is short for a SimpleValueEquation.
template <>
struct com::Ostavel::Codec<std::shared_ptr<com::Ostavel::HalcyraFramework::IEquation>>
    : com::Ostavel::HalcyraFramework::RuleCodec<com::Ostavel::HalcyraFramework::IEquation> {
    static constexpr bool Required = true;
    static void Read(std::shared_ptr<HalcyraFramework::IEquation>& value, const Data& data, const ReadContext& context);
};
