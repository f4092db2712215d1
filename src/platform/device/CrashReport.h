#pragma once

#include "engine/core/Event.h"

#include <map>
#include <string>

namespace com::Ostavel {

/// Named values that say what the game was doing, for whoever collects crash reports.
class CrashReport {
public:
    static void SetMetadata(const std::string& key, const std::string& value) {
        _metadata[key] = value;
        OnMetadataSet.Raise(key, value);
    }
    static const std::map<std::string, std::string>& Metadata() { return _metadata; }

    /// Carries the key and the value.
    static inline Event<const std::string&, const std::string&> OnMetadataSet;

private:
    static inline std::map<std::string, std::string> _metadata;
};

}
