#pragma once

#include "engine/core/Event.h"
#include "platform/files/Files.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace com::Ostavel::HalcyraFramework {

/// Typed values from the remote configuration. An implementation supplies each key's text; the conversions are here.
class IRemoteConfigProvider {
public:
    virtual ~IRemoteConfigProvider() = default;

    /// Invokes `callback`, if there is one, whatever the outcome.
    virtual void FetchConfig(Callback callback) = 0;
    virtual void Clean() = 0;

    // These throw before the first fetch, and when the text is not of the type. An absent key is the empty string,
    // which is neither a number nor a truth value.
    virtual std::string GetStringValue(std::string_view paramKey) const = 0;
    Bytes GetByteArrayValue(std::string_view paramKey) const { return GetStringValue(paramKey); }
    bool GetBooleanValue(std::string_view paramKey) const;
    /// The 64-bit value, narrowed.
    std::int32_t GetIntegerValue(std::string_view paramKey) const;
    std::int64_t GetLongValue(std::string_view paramKey) const;
    float GetFloatValue(std::string_view paramKey) const;
    double GetDoubleValue(std::string_view paramKey) const;

    // These give the default where those would throw.
    std::string GetStringValue(std::string_view paramKey, std::string defaultValue) const;
    Bytes GetByteArrayValue(std::string_view paramKey, Bytes defaultValue) const;
    bool GetBooleanValue(std::string_view paramKey, bool defaultValue) const;
    std::int32_t GetIntegerValue(std::string_view paramKey, std::int32_t defaultValue) const;
    std::int64_t GetLongValue(std::string_view paramKey, std::int64_t defaultValue) const;
    float GetFloatValue(std::string_view paramKey, float defaultValue) const;
    double GetDoubleValue(std::string_view paramKey, double defaultValue) const;
};

}
