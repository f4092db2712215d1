/*
 * Makes sprites from atlas indexes, adds each to the resources and keeps a second table of those
 * that text can show inline. A texture holds only the content within the margins, so `ReadPixels`
 * sets it back into a picture of the full size.
 */
#include "engine/render/Sprite.h"

#include "engine/content/Resources.h"

#include <fmt/format.h>
#include <fstream>

namespace com::Ostavel {
namespace {

std::map<std::string, Handle<Sprite>, std::less<>> inlineSprites;

void LoadIndex(const std::filesystem::path& file) {
    const auto atlas = std::filesystem::path(file).replace_extension(".atlas");
    std::ifstream index(file);
    for (AtlasEntry entry; index >> entry;) {
        auto& sprite = static_cast<Sprite&>(Resources::Add(entry.name, std::make_unique<Sprite>(atlas, entry)));
        if (entry.inlineName == AtlasEntry::NotInline)
            continue;
        // The exchange stores the new sprite and yields the one that had the name before, so a
        // second claim is caught with both names at hand.
        if (const Sprite* other = std::exchange(inlineSprites[entry.inlineName], &sprite))
            throw DataError(fmt::format("{} and {} are both inline sprite \"{}\"", other->AssetName(), entry.name,
                                        entry.inlineName));
    }
    // The loop stops at the first entry it cannot read. If that was not at the end of the file, an
    // entry is malformed or the index could not be opened.
    if (!index.eof())
        throw DataError(fmt::format("{} is damaged", file.string()));
}

}

void Sprite::LoadAtlases(const std::filesystem::path& folder) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".index")
            LoadIndex(file.path());
    }
}

Sprite* Sprite::FindInline(std::string_view name) {
    const auto found = inlineSprites.find(name);
    return found == inlineSprites.end() ? nullptr : found->second.Get();
}

Sprite::Sprite(const std::filesystem::path& atlas, const AtlasEntry& entry)
    : _texture(atlas, entry), _size{entry.size[0], entry.size[1]}, _pivot{entry.pivot[0], entry.pivot[1]},
      _border{entry.border[0], entry.border[1], entry.border[2], entry.border[3]},
      _content{{entry.content[0], entry.content[1]}, {entry.content[2], entry.content[3]}} {}

// A picture 200 pixels wide at 100 pixels to a world unit gets a width of 200 * 400 / 100 = 800 UI
// units, which is 2 world units.
Sprite::Sprite(const Picture& picture, Vector2 pivot, float pixelsPerUnit)
    : _texture(Texture::Format::Rgba, picture.width, picture.height),
      _size(_texture.Size() * (UnitsPerWorldUnit / pixelsPerUnit)), _pivot(pivot) {
    WritePixels(picture);
}

Picture Sprite::ReadPixels() const {
    const Picture stored = _texture.Read();
    const auto whole = [](float pixels) { return Saturate<int>(std::round(pixels)); };
    // The full size follows from the share that the content takes: 150 stored pixels for 0.75 of
    // the width make 200.
    Picture picture(whole(stored.width / _content.Width()), whole(stored.height / _content.Height()));
    const int left = whole(_content.min.x * picture.width);
    // Content is measured from the bottom but rows count from the top: content that reaches 0.9 of
    // a height of 100 starts at row 10.
    const int top = whole((1 - _content.max.y) * picture.height);
    for (int y = 0; y < stored.height; ++y)
        std::copy_n(&stored.bytes[4 * y * stored.width], 4 * stored.width,
                    &picture.bytes[4 * ((top + y) * picture.width + left)]);
    return picture;
}

}
