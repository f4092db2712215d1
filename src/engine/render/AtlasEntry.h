#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

namespace com::Ostavel {

/// One line of an atlas index: a sprite, and where its pixels lie in the atlas file. Shared by the tool that writes
/// atlases and the engine that reads them.
struct AtlasEntry {
    /// Each sprite is stored at this many levels of detail, each half the size of the one before.
    static constexpr int LevelCount = 4;
    static constexpr int AtLevel(int pixels, int level) { return (pixels + (1 << level) - 1) >> level; }
    static constexpr const char* NotInline = "-";

    std::string name;
    std::string inlineName = NotInline;
    std::array<float, 2> size{};
    std::array<float, 2> pivot{0.5f, 0.5f};
    /// Left, bottom, right, top.
    std::array<float, 4> border{};
    /// What is left once transparent margins are cut off: left, bottom, right and top in fractions of the size.
    std::array<float, 4> content{};
    std::array<int, 2> pixels{};
    /// Level N is the Zstandard frame of premultiplied RGBA between offsets N and N + 1.
    std::array<std::uint64_t, LevelCount + 1> offsets{};

    friend std::ostream& operator<<(std::ostream& out, const AtlasEntry& entry) {
        out << entry.name << ' ' << entry.inlineName;
        ForEachNumber(entry, [&](auto number) { out << ' ' << number; });
        return out << '\n';
    }

    friend std::istream& operator>>(std::istream& in, AtlasEntry& entry) {
        in >> entry.name >> entry.inlineName;
        ForEachNumber(entry, [&](auto& number) { in >> number; });
        return in;
    }

private:
    static void ForEachNumber(auto& entry, auto visit) {
        const auto each = [&](auto& numbers) {
            for (auto& number : numbers)
                visit(number);
        };
        each(entry.size), each(entry.pivot), each(entry.border), each(entry.content), each(entry.pixels),
            each(entry.offsets);
    }
};

} // namespace com::Ostavel
