#pragma once

#include <string_view>
#include <vector>

namespace com::Ostavel::Mirefold {

/// The first asset of a list that has this key, or null.
template <class T>
T* FindByKey(const std::vector<T*>& assets, std::string_view key) {
    for (T* asset : assets) {
        if (asset->Key() == key)
            return asset;
    }
    return nullptr;
}

}
