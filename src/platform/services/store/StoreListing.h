#pragma once

#include "engine/content/Resources.h"
#include "engine/localization/Term.h"
#include "engine/render/Sprite.h"

namespace com::Ostavel {

/// The local store's own side of the catalogue: what a real store would have been told in its console.
struct StoreListing : Asset {
    /// One thing on sale, under one id for each of its prices.
    struct Entry {
        static void Describe(Type<Entry>& type) {
            type.Field("title", &Entry::title).Field("description", &Entry::description);
            type.Field("picture", &Entry::picture).Field("prices", &Entry::prices);
        }

        Term title;
        Term description;
        Sprite* picture = nullptr;
        /// In dollars, by id.
        std::map<std::string, double> prices;
    };

    static void Describe(Type<StoreListing>& type) {
        type.Field("entries", &StoreListing::entries);
        type.Field("payLaterSeconds", &StoreListing::payLaterSeconds).Field("unasked", &StoreListing::unasked);
    }

    const Entry* Find(const std::string& id) const {
        const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.prices.contains(id); });
        return found == entries.end() ? nullptr : &*found;
    }

    std::vector<Entry> entries;
    double payLaterSeconds = 10;
    /// The fault "unasked" delivers the first of these ids that can be sold and is not being bought.
    std::vector<std::string> unasked;
};

}
