#pragma once

#include "framework/core/persistence/PersistentModule.h"

namespace com::Ostavel::HalcyraFramework::inline Badges {

class BadgesModule;

class BadgesSettings final : public PersistenceSettings {};

struct BadgesSaveData {
    auto Fields() { return std::tie(flags); }
    void Fill(const BadgesModule& context);

    /// 32 to a word, from the lowest bit up.
    std::optional<std::vector<std::int32_t>> flags;
};

class BadgesPersistenceManager final : public PersistenceManager<BadgesModule, BadgesSaveData> {
public:
    BadgesPersistenceManager(BadgesModule& context, const PersistenceSettings& settings);

    const std::vector<bool>& Flags() const { return _flags; }
    /// Sets a flag, adding any that are missing, and saves if that is news.
    void Earn(size_t position);

private:
    std::vector<bool> _flags;
};

/// Flags that are set once and kept for good. Each feature's settings say which position is its own.
class BadgesModule final : public PersistentModule<BadgesSettings, BadgesPersistenceManager> {};

}
