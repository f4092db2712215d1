#pragma once

#include "engine/render/SpriteRenderer.h"

namespace com::Ostavel {

/// Feeds a renderer one sprite made of several pictures, stacked from their bottom left corners with the second at
/// half its size. The pictures never change, so the stack is made when the component is enabled.
class LocalOutline : public Behaviour {
public:
    static void Describe(Type<LocalOutline>& type);

    /// Of the first picture's size. A smaller one goes on with the pixels of its edge.
    std::unique_ptr<Sprite> CombineTexturesIntoSprite() const;

private:
    void OnEnable() override;
    void OnDestroy() override;

    Handle<SpriteRenderer> _renderer;
    float _pixelsPerUnit = 100;
    Vector2 _pivotPoint{0.5f, 0.5f};
    /// Bottom first.
    std::vector<Sprite*> _textures;

    std::unique_ptr<Sprite> _sprite;
};

}
