#pragma once

#include "engine/content/Object.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace com::Ostavel {
class Sprite;
class SpriteRenderer;
}

namespace com::Ostavel::Mirefold {

class WalkerCharacter;

/// The looks that one body part can have, by weight. It is found by the name "Character" and the part's node name.
class CharacterComponentManager : public Asset {
public:
    static void Describe(Type<CharacterComponentManager>& type);

    /// Draws a sprite and a colour. False when the draw is to go without the part.
    bool SetSpriteRenderer(SpriteRenderer& renderer) const;

private:
    struct SpriteChances {
        static void Describe(Type<SpriteChances>& type);
        float Chances() const { return chances; }

        Sprite* sprite = nullptr;
        float chances = 1;
    };

    struct ColorChances {
        static void Describe(Type<ColorChances>& type);
        float Chances() const { return chances; }

        Color color;
        float chances = 1;
    };

    std::vector<SpriteChances> _spritesChances;
    std::vector<ColorChances> _colorsChances;
};

/// Dresses a customer at random, and turns it left and right.
class CharacterRenderer : public Behaviour {
public:
    static void Describe(Type<CharacterRenderer>& type);

    void Init(const WalkerCharacter& character);

    void LookAtLeft() { GetNode().SetTurn(180); }
    void LookAtRight() { GetNode().SetTurn(0); }

private:
    /// What lies behind every part, the same for all.
    Handle<SpriteRenderer> _stroke;
    std::vector<Handle<SpriteRenderer>> _components;
};

}
