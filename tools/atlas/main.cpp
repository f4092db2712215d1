// mirefold-atlas OUTPUT SHEET.svg   cuts the sheet into sprites, and writes OUTPUT.atlas and OUTPUT.index.

#include "Bitmap.h"
#include "Sheet.h"

#include <zstd.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace com::Ostavel::Atlas {
namespace {

int Pixels(float units) {
    return static_cast<int>(std::lround(units));
}

// Collects compressed pixels and index text in memory; the two output files are written only by
// Save, after all sprites have been added.
class AtlasWriter {
public:
    explicit AtlasWriter(std::string output) : _output(std::move(output)) {}

    void AddSheet(const std::filesystem::path& file) {
        const std::vector<Cell> cells = ReadSheet(file);
        if (cells.empty())
            return;

        // One rendering serves all sprites, at a whole zoom no smaller than the largest scale:
        // scales of 0.5 and 1.5 give 2. Rounding aside, sprites are then only ever reduced.
        float zoom = 1;
        for (const Cell& cell : cells)
            zoom = std::max(zoom, std::ceil(cell.scale));
        const Bitmap sheet = Bitmap::Render(file, Pixels(zoom), _output + ".png");
        for (const Cell& cell : cells) {
            const auto [width, height] = cell.entry.size;
            // Edges are rounded rather than sizes, so neighbours meet on the same pixel. At zoom
            // 2, x 10.25 and width 20.5 give 21 to 62, or 41 pixels.
            const Bitmap cut = sheet.Cropped({Pixels(cell.x * zoom), Pixels(cell.y * zoom),
                                              Pixels((cell.x + width) * zoom), Pixels((cell.y + height) * zoom)});
            // A small sprite at a low scale could round to 0 pixels, hence the minimum of 1.
            AddSprite(cell.entry,
                      cut.Resized(std::max(Pixels(width * cell.scale), 1), std::max(Pixels(height * cell.scale), 1)));
        }
    }

    void Save() const {
        Write(_output + ".atlas", _pixels);
        Write(_output + ".index", _index.str());
    }

private:
    void AddSprite(AtlasEntry entry, const Bitmap& whole) {
        const Bitmap::Box box = whole.Content();
        const Bitmap content = whole.Cropped(box);
        const auto fraction = [](int part, int all) { return static_cast<float>(part) / static_cast<float>(all); };
        // Boxes count rows from the top, but these fractions count from the bottom: in a height of
        // 100, rows 20 to 60 become 0.4 to 0.8.
        entry.content = {fraction(box.left, whole.width), 1 - fraction(box.bottom, whole.height),
                         fraction(box.right, whole.width), 1 - fraction(box.top, whole.height)};
        entry.pixels = {content.width, content.height};

        // Level n lies between offsets n and n + 1, so there is one more offset than there are
        // levels.
        entry.offsets[0] = _pixels.size();
        for (int level = 0; level < AtlasEntry::LevelCount; ++level) {
            // Every level is made from the full content, not from the level before, so filtering
            // losses do not add up.
            Compress(
                content.Resized(AtlasEntry::AtLevel(content.width, level), AtlasEntry::AtLevel(content.height, level)));
            entry.offsets[level + 1] = _pixels.size();
        }
        _index << entry;
    }

    void Compress(const Bitmap& bitmap) {
        const std::size_t start = _pixels.size(), bytes = bitmap.pixels.size() * 4, room = ZSTD_compressBound(bytes);
        _pixels.resize(start + room);
        // The address is taken after the resize, which may move the buffer. Each call makes a
        // frame of its own, so a level can be unpacked alone.
        const std::size_t used = ZSTD_compress(&_pixels[start], room, bitmap.pixels.data(), bytes, ZSTD_CLEVEL_DEFAULT);
        if (ZSTD_isError(used))
            throw std::runtime_error(ZSTD_getErrorName(used));
        _pixels.resize(start + used);
    }

    static void Write(const std::string& file, const std::string& bytes) {
        // Flushing before the test brings out errors that would otherwise go unnoticed when the
        // stream closes.
        if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
            throw std::runtime_error("cannot write " + file);
    }

    std::string _output;
    std::string _pixels;
    std::ostringstream _index;
};

} // namespace
} // namespace com::Ostavel::Atlas

int main(int argc, char** argv) {
    try {
        if (argc != 3)
            throw std::runtime_error("usage: mirefold-atlas OUTPUT SHEET.svg");
        com::Ostavel::Atlas::AtlasWriter atlas(argv[1]);
        // A faulty sheet throws here, before Save has touched either output file.
        atlas.AddSheet(argv[2]);
        atlas.Save();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
