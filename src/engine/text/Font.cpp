/*
 * Reads a font file through FreeType for outlines and HarfBuzz for spacing, and packs glyphs as
 * distance fields into one atlas texture. Shape gives glyph numbers and advances in ems; Image
 * looks a number up in the cache and on a miss has Render flatten the outline, measure its field
 * and pass the pixels to Store. FreeType keeps one loaded glyph per face, so an outline must be
 * used before the next is loaded. Where a glyph sits in the atlas depends on the order of first
 * use.
 */
#include "engine/text/Font.h"

#include "engine/content/Content.h"
#include "engine/text/DistanceField.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace com::Ostavel {
namespace {

constexpr int AtlasWidth = 1024;
constexpr int AtlasFirstHeight = 512;

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// Turns a glyph's curves into straight edges, in texels from its block's top left.
class OutlineFlattener {
public:
    OutlineFlattener(float scale, Vector2 topLeft) : _scale(scale), _topLeft(topLeft) {}

    // FreeType calls these steps back with `this` as `self` and closes every contour with a line
    // to its start, so the edges form closed loops. They are moved out at the end, so one
    // flattener serves one outline.
    std::vector<OutlineEdge> Flatten(FT_Outline& outline) {
        FT_Outline_Funcs steps{};
        steps.move_to = [](const FT_Vector* to, void* self) {
            Self(self)._pen = Self(self).ToTexels(to);
            return 0;
        };
        steps.line_to = [](const FT_Vector* to, void* self) { return Self(self).AddCurve({to}); };
        steps.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* self) {
            return Self(self).AddCurve({control, to});
        };
        steps.cubic_to = [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
            return Self(self).AddCurve({first, second, to});
        };
        FT_Outline_Decompose(&outline, &steps, this);
        return std::move(_edges);
    }

private:
    static OutlineFlattener& Self(void* self) { return *static_cast<OutlineFlattener*>(self); }

    // Font units grow upwards and texel rows downwards, hence the flipped y: with the top at 50, a
    // point 46 texels above the baseline lands at 4.
    Vector2 ToTexels(const FT_Vector* point) const {
        return {static_cast<float>(point->x) * _scale - _topLeft.x, _topLeft.y - static_cast<float>(point->y) * _scale};
    }

    /// A Bézier curve of any order from the pen.
    int AddCurve(std::initializer_list<const FT_Vector*> points) {
        std::vector<Vector2> controls{_pen};
        for (const FT_Vector* point : points)
            controls.push_back(ToTexels(point));
        const Vector2 chord = controls.back() - _pen;
        // A curve gets more pieces the farther apart its ends are, but less than in proportion: a
        // chord of 16 texels gives 1 + 2 * 4 = 9, one of 64 gives 17.
        const int pieces = points.size() == 1 ? 1 : 1 + static_cast<int>(2 * std::sqrt(chord.Length()));
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            std::vector<Vector2> blend = controls;
            // De Casteljau's scheme: neighbouring points are blended at t until one is left, the
            // point on the curve. At t = 1 that is the last control itself, so the next segment
            // joins without a gap.
            for (std::size_t order = blend.size() - 1; order > 0; --order)
                for (std::size_t i = 0; i < order; ++i)
                    blend[i] = blend[i] * (1 - t) + blend[i + 1] * t;
            _edges.push_back({_pen, blend.front()});
            _pen = blend.front();
        }
        return 0;
    }

    float _scale;
    Vector2 _topLeft;
    Vector2 _pen;
    std::vector<OutlineEdge> _edges;
};

}

struct Font::Face {
    explicit Face(const std::filesystem::path& file) {
        FT_Library newLibrary = nullptr;
        FT_Face newOutlines = nullptr;
        FT_Init_FreeType(&newLibrary);
        library.reset(newLibrary);
        if (FT_New_Face(newLibrary, file.c_str(), 0, &newOutlines) != 0)
            throw std::runtime_error("Cannot read the font " + file.string());
        outlines.reset(newOutlines);
        unitsPerEm = outlines->units_per_EM;
        LowerTurnedMarks();

        // HarfBuzz counts references: the face keeps the blob and the font keeps the face, so both
        // local handles may go here. A new font's scale is its units per em, which Shape relies on
        // when it divides advances.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(face.get()));
    }

    // Declared before the outlines because members are destroyed in reverse order, and a face must
    // be released before its library.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    float unitsPerEm = 0;
    /// How far each glyph's outline is moved down, in font units.
    std::unordered_map<unsigned, FT_Pos> drops;

private:
    /// Dosis draws "¡" and "¿" as "!" and "?" turned over and left standing on the baseline, as tall as a capital: its
    /// "¡" is then an "i", dot and all, and "¡no" reads "ino". Spanish hangs them from the line instead, down to the
    /// descender of the small letters, so each one that stands on the baseline is lowered that far.
    void LowerTurnedMarks() {
        const std::optional<FT_BBox> descender = Box('p');
        if (!descender)
            return;
        for (const char32_t mark : {U'¡', U'¿'}) {
            const std::optional<FT_BBox> box = Box(mark);
            // With "p" reaching down to -200, a mark whose lowest point is 0 lies above -100 and
            // is lowered by 200; one that already hangs at -190 is left alone.
            if (box && box->yMin > descender->yMin / 2)
                drops[FT_Get_Char_Index(outlines.get(), mark)] = box->yMin - descender->yMin;
        }
    }

    // Loads without scaling, so the box is in font units like the drops. It encloses the control
    // points and may be larger than the ink. Glyph 0 means that the face lacks the character.
    std::optional<FT_BBox> Box(char32_t character) const {
        const unsigned glyph = FT_Get_Char_Index(outlines.get(), character);
        if (glyph == 0 || FT_Load_Glyph(outlines.get(), glyph, FT_LOAD_NO_SCALE) != 0)
            return std::nullopt;
        FT_BBox box;
        FT_Outline_Get_CBox(&outlines->glyph->outline, &box);
        return box;
    }
};

// The first call loads both weights, whichever is asked for. If a file cannot be read it throws,
// and a later call tries that one again.
Font& Font::Get(FontWeight weight) {
    const auto file = [](const char* name) { return Content::DataFolder() / "fonts" / name; };
    static Font bold(file("Dosis-Bold.otf"));
    static Font extraBold(file("Dosis-ExtraBold.otf"));
    return weight == FontWeight::Bold ? bold : extraBold;
}

Font::Font(const std::filesystem::path& file)
    : _face(std::make_unique<Face>(file)), _atlas(Texture::Format::Distance, AtlasWidth, AtlasFirstHeight) {}

Font::~Font() = default;

std::vector<Font::ShapedGlyph> Font::Shape(std::span<const char32_t> text) const {
    hb_buffer_t* buffer = _face->buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    for (unsigned i = 0; i < text.size(); ++i)
        hb_buffer_add(buffer, text[i], i);
    // Letters are typed out and spaced one by one, so they must not fuse.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_face->shaper.get(), buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> shaped(text.size());
    for (unsigned i = 0; i < count; ++i) {
        // The index given to hb_buffer_add comes back as the cluster. Merged characters share the
        // lowest index, so the first glyph is kept there and the others stay at NoGlyph with an
        // advance of 0.
        if (ShapedGlyph& entry = shaped[glyphs[i].cluster]; entry.glyph == NoGlyph)
            entry = {glyphs[i].codepoint, static_cast<float>(positions[i].x_advance) / _face->unitsPerEm};
    }
    return shaped;
}

// Blank and unloadable glyphs are cached too, with empty rectangles. References into an
// unordered_map survive insertions, so a result stays valid while other glyphs are added.
const Font::GlyphImage& Font::Image(unsigned glyph) {
    const auto found = _images.find(glyph);
    return found != _images.end() ? found->second : _images[glyph] = Render(glyph);
}

int Font::Prepare(std::span<const char32_t> characters) {
    int made = 0;
    for (const ShapedGlyph& shaped : Shape(characters)) {
        if (shaped.glyph != NoGlyph && !_images.contains(shaped.glyph)) {
            Image(shaped.glyph);
            ++made;
        }
    }
    return made;
}

Font::GlyphImage Font::Render(unsigned glyph) {
    FT_Face face = _face->outlines.get();
    if (glyph == NoGlyph || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 || face->glyph->outline.n_points == 0)
        return {};
    // Moves the outline in the glyph slot, which the next load replaces, so this must follow the
    // load and come before the box is measured.
    if (const auto drop = _face->drops.find(glyph); drop != _face->drops.end())
        FT_Outline_Translate(&face->glyph->outline, 0, -drop->second);

    FT_BBox box;
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    const float scale = TexelsPerEm / _face->unitsPerEm;
    // The block must hold the whole reach of the field, 0.22 * 64 = 14.08 texels, and is rounded
    // outwards to whole texels. At 1000 units per em, an xMin of 50 is 3.2 texels, less the margin
    // -10.88, so left is -11.
    const float margin = Spread * TexelsPerEm;
    const float left = std::floor(static_cast<float>(box.xMin) * scale - margin);
    const float right = std::ceil(static_cast<float>(box.xMax) * scale + margin);
    const float bottom = std::floor(static_cast<float>(box.yMin) * scale - margin);
    const float top = std::ceil(static_cast<float>(box.yMax) * scale + margin);
    const int width = static_cast<int>(right - left);
    const int height = static_cast<int>(top - bottom);

    const std::vector<OutlineEdge> edges = OutlineFlattener(scale, {left, top}).Flatten(face->glyph->outline);
    return {{Vector2{left, bottom} / TexelsPerEm, Vector2{right, top} / TexelsPerEm},
            Store(MeasureDistanceField(edges, width, height, margin), width, height)};
}

// Fills shelves from left to right, each as tall as its tallest block. At x = 1000 a block 61 wide
// would end at 1061, past 1024, so a new shelf starts below. Growing leaves the cached texel
// rectangles as they are, so they count on blocks keeping their places.
Rect Font::Store(std::span<const std::uint8_t> pixels, int width, int height) {
    if (_shelfX + width > AtlasWidth) {
        _shelfY += _shelfHeight;
        _shelfX = _shelfHeight = 0;
    }
    if (_shelfY + height > _atlas.Height())
        _atlas.Grow(AtlasWidth, _atlas.Height() * 2);
    _atlas.Write(_shelfX, _shelfY, width, height, pixels);
    const Vector2 corner{static_cast<float>(_shelfX), static_cast<float>(_shelfY)};
    _shelfX += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return {corner, corner + Vector2{static_cast<float>(width), static_cast<float>(height)}};
}

}
