#pragma once

#include "engine/content/Codec.h"

namespace com::Ostavel {

/// One of the named planes that renderers are drawn in. Content writes it by name: `layer: UI`.
/// A greater layer is drawn over a lesser one. A default-constructed one is "Default".
class SortingLayer {
public:
    SortingLayer() = default;
    /// Throws DataError for a name that content/sorting.layers.yaml does not list.
    static SortingLayer Named(std::string_view name);

    std::string_view Name() const;
    auto operator<=>(const SortingLayer&) const = default;

private:
    friend struct Codec<SortingLayer>;

    int _aboveDefault = 0;
};

template <>
struct Codec<SortingLayer> {
    static void Read(SortingLayer& value, const Data& data, const ReadContext&);
};

}
