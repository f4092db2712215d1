#pragma once

#include "engine/content/Object.h"

#include <filesystem>
#include <optional>

namespace com::Ostavel {

/// One rendered sound, named after its source: content/sound/effects/collect.abc is "sound/effects/collect".
class AudioClip : public Asset {
public:
    /// Makes every rendered sound in the data folder known by name, without opening any.
    static void AddAll();

    explicit AudioClip(std::filesystem::path file) : _file(std::move(file)) {}

    const std::filesystem::path& File() const { return _file; }
    /// In seconds; 0 for a damaged file.
    float Length() const;

private:
    std::filesystem::path _file;
    mutable std::optional<float> _length;
};

}
