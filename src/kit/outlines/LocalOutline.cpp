/*
 * Builds one sprite out of several pictures when the component is enabled and hands it to a
 * renderer. The pixels are read and blended on the CPU, layer by layer from the bottom of the list
 * up. The component owns the result and the renderer gets a plain pointer, so the two must be
 * parted before the sprite goes.
 */
#include "kit/outlines/LocalOutline.h"

#include "engine/content/Resources.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel {
namespace {

// Averages blocks of 2 by 2 pixels. An odd last row or column is dropped, so 5 by 5 becomes 2 by
// 2, and a side never falls below 1.
Picture Halved(const Picture& picture) {
    Picture half(std::max(picture.width / 2, 1), std::max(picture.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const auto pair = [&](int row) { return picture.At(2 * x, row) + picture.At(2 * x + 1, row); };
            half.Set(x, y, (pair(2 * y) + pair(2 * y + 1)) * 0.25f);
        }
    }
    return half;
}

Color Over(Color top, Color below) {
    if (below.a == 0 || top.a == 1)
        return top;
    // Half-clear over half-clear gives an alpha of 0.5 + 0.5 * 0.5 = 0.75.
    return Lerp(below, top, top.a).WithAlpha(top.a + below.a * (1 - top.a));
}

void Stack(Picture& stack, const Picture& layer) {
    for (int y = 0; y < stack.height; ++y) {
        // The shift in y lines up the last rows: with a stack 100 high and a layer of 60, row 99
        // reads row 59.
        for (int x = 0; x < stack.width; ++x)
            stack.Set(x, y, Over(layer.At(x, y + layer.height - stack.height), stack.At(x, y)));
    }
}

}

void LocalOutline::Describe(Type<LocalOutline>& type) {
    type.Extends<Behaviour>()
        .Field("renderer", &LocalOutline::_renderer)
        .Field("pixelsPerUnit", &LocalOutline::_pixelsPerUnit)
        .Field("pivotPoint", &LocalOutline::_pivotPoint)
        .Field("textures", &LocalOutline::_textures);
}

std::unique_ptr<Sprite> LocalOutline::CombineTexturesIntoSprite() const {
    // The first picture sets the size of the result, and `at` throws when the list is empty.
    Picture stack = _textures.at(0)->ReadPixels();
    for (size_t i = 1; i < _textures.size(); ++i)
        Stack(stack, i == 1 ? Halved(_textures[i]->ReadPixels()) : _textures[i]->ReadPixels());
    return std::make_unique<Sprite>(stack, _pivotPoint, _pixelsPerUnit);
}

void LocalOutline::OnEnable() {
    _sprite = CombineTexturesIntoSprite();
    _renderer->SetSprite(_sprite.get());
}

// A sprite that someone else has set since then is left in place.
void LocalOutline::OnDestroy() {
    if (_renderer && _renderer->GetSprite() == _sprite.get())
        _renderer->SetSprite(nullptr);
}

}
