/*
 * Registers the .ogg files under the data folder's "sound" directory as assets, and measures a
 * clip when its length is first asked for.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisReader.h"
#include "engine/content/Content.h"
#include "engine/content/Resources.h"

namespace com::Ostavel {

void AudioClip::AddAll() {
    const std::filesystem::path& data = Content::DataFolder();
    std::error_code noFolder;
    // Given an error code, a missing folder makes an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "sound", noFolder)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == ".ogg")
            Resources::Add(file.lexically_relative(data).replace_extension(), std::make_unique<AudioClip>(file));
    }
}

float AudioClip::Length() const {
    if (!_length) {
        const VorbisReader reader(_file);
        if (!reader.IsOpen())
            Diagnostics::Warn("Audio", "cannot read " + _file.string());
        // 88200 frames at 44100 Hz make 2 seconds. The 0 of an unreadable file is kept too, so the
        // warning comes once per clip.
        _length = reader.IsOpen() ? static_cast<float>(reader.Frames()) / static_cast<float>(reader.SampleRate()) : 0;
    }
    return *_length;
}

}
