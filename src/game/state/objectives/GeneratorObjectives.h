#pragma once

#include "game/state/Prize.h"

namespace com::Ostavel::Mirefold {

/// A level to reach, and the prize for it.
class Objective final : public Prize {
public:
    static void Describe(Type<Objective>& type) {
        type.Extends<Prize>().Field("level", &Objective::_requiredGeneratorLevel);
    }

    std::uint32_t RequiredGeneratorLevel() const { return _requiredGeneratorLevel; }
    /// Its place in its chain.
    int Index() const { return _index; }
    void Initialize(int index) { _index = index; }

private:
    std::uint32_t _requiredGeneratorLevel = 0;
    int _index = 0;
};

/// A chain of objectives, by rising level. It is named "GeneratorObjectives_" and its generator's index, or "All".
class GeneratorObjectives final : public Asset {
public:
    static void Describe(Type<GeneratorObjectives>& type) {
        type.Field("objectives", &GeneratorObjectives::_objectives);
    }

    const std::vector<Objective>& Objectives() const { return _objectives; }
    int Count() const { return static_cast<int>(_objectives.size()); }
    void NumberObjectives() {
        for (int i = 0; i < Count(); ++i)
            _objectives[i].Initialize(i);
    }

private:
    std::vector<Objective> _objectives;
};

}
