/*
 * Defines a table of key and value pairs and how it is read from and written to content data.
 * Reading accepts either a map or a list of pairs, then applies the same check for repeated keys
 * to both.
 */
#pragma once

#include "engine/content/Type.h"

#include <set>

namespace com::Ostavel::HalcyraFramework {

template <class TKey, class TValue>
struct SerializableKeyValuePair {
    static void Describe(Type<SerializableKeyValuePair>& type) {
        type.Field("key", &SerializableKeyValuePair::key).Field("value", &SerializableKeyValuePair::value);
    }

    TKey key{};
    TValue value{};
};

/// Pairs in their authored order, no key twice. Authored as a map, `{25: 2, 50: 3}`, and stored as a list of pairs.
template <class TKey, class TValue>
struct KeyValueTable : std::vector<SerializableKeyValuePair<TKey, TValue>> {};

}

template <class TKey, class TValue>
struct com::Ostavel::Codec<com::Ostavel::HalcyraFramework::KeyValueTable<TKey, TValue>> {
    using Pairs = std::vector<HalcyraFramework::SerializableKeyValuePair<TKey, TValue>>;

    static void Read(Pairs& pairs, const Data& data, const ReadContext& context) {
        pairs.clear();
        if (data.IsMap()) {
            // Read as a vector of pairs because a std::map would sort the entries and lose the
            // authored order.
            for (auto& [key, value] : Ostavel::Read<std::vector<std::pair<TKey, TValue>>>(data, context))
                pairs.push_back({key, std::move(value)});
        } else {
            Codec<Pairs>::Read(pairs, data, context);
        }
        std::set<TKey> keys;
        for (const auto& pair : pairs) {
            // insert reports false for a key already in the set, so `{25: 2, 25: 3}` fails at the
            // second pair. TKey therefore needs an ordering.
            if (!keys.insert(pair.key).second)
                data.Fail("a key appears twice");
        }
    }
    // Writes the list form, even for a table that was read from a map.
    static Data Write(const Pairs& pairs) { return Codec<Pairs>::Write(pairs); }
};
