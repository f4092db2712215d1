/*
 * Builds the popup's picture of the shop by copying the sprites of the real one. ShopPreview makes
 * one image for each suitable sprite and gives it the number of the first expansion that shows it.
 * When the image starts, ExpansionLevelVisible compares that number with the expansion on offer
 * and stays plain, fades in or hides.
 */
#include "game/scene/expansion/ShopPreview.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "game/scene/expansion/ExpandGeneratorScreen.h"
#include "game/scene/tower/OpenedGeneratorPanel.h"
#include "game/shell/effects/Spark.h"

namespace com::Ostavel::Mirefold {

namespace {

ExpandGeneratorScreen& PopupAround(const Node& node) {
    // The preview must be created beneath the popup, with the popup's panel and level already set.
    return *Handle<ExpandGeneratorScreen>(node.GetInParents<ExpandGeneratorScreen>());
}

/// 0 for scenery that is always there.
int FirstExpansionShowing(const Node& node, const GeneratorExpansionsController& track) {
    const auto* part = node.GetInParents<IExpansionComponent>();
    // The steps are searched in track order, so a part that several of them show gets the first
    // one's number.
    const auto first = std::ranges::find_if(track.Expansions(), [&](auto& step) { return step.IsVisible(part); });
    return first == track.Expansions().end() ? 0 : first->Index();
}

}

void ExpansionLevelVisible::Describe(Type<ExpansionLevelVisible>& type) {
    type.Extends<Behaviour>().Field("minLevel", &ExpansionLevelVisible::_minLevel);
}

void ExpansionLevelVisible::Start() {
    // With the shop at 2, next is 3: pictures numbered 0 to 2 show plainly, those with 3 fade in
    // with a shadow, and those with 4 or more are hidden.
    const int next = PopupAround(GetNode()).ExpansionLevel() + 1;
    for (ShadowEffect* shadow : GetNode().GetAllInChildren<ShadowEffect>())
        shadow->SetComponentEnabled(next == _minLevel);
    SetActive(next >= _minLevel);
    if (next == _minLevel) {
        const Handle<Image> image = GetNode().Get<Image>();
        image->SetColor(Color::White().WithAlpha(0));
        Tweens::Fade(image, 1, 1);
    }
}

void ShopPreview::Describe(Type<ShopPreview>& type) {
    type.Extends<Behaviour>().Field("picture", &ShopPreview::_picture);
}

void ShopPreview::OnCreate() {
    const GeneratorExpansionsController& track = PopupAround(GetNode()).Panel().ExpandGenerator();
    auto sprites = track.GetNode().GetAllInChildren<SpriteRenderer>();
    // What an expansion a moment ago left glittering is no part of the shop, and nor is a lamp's light.
    std::erase_if(sprites, [](SpriteRenderer* sprite) {
        // Alpha is left out of the comparison, so a half-transparent white sprite still counts as
        // part of the shop.
        return sprite->GetNode().GetInParents<Spark>() || sprite->GetColor().WithAlpha(1) != Color::White();
    });
    // Pictures are added from the highest Z to the lowest. The stable sort keeps sprites of equal
    // Z in the order they were found.
    std::ranges::stable_sort(sprites, std::greater(), [](SpriteRenderer* sprite) { return sprite->GetNode().Z(); });
    for (const SpriteRenderer* sprite : sprites)
        AddPicture(*sprite, track.GetNode(), FirstExpansionShowing(sprite->GetNode(), track));
}

void ShopPreview::AddPicture(const SpriteRenderer& original, const Node& shop, int minLevel) {
    auto& image = _picture.Instantiate<Image>(this);
    image.SetSprite(original.GetSprite());
    image.SetNativeSize();

    Node& picture = image.GetNode();
    // The picture turns and scales around the same point as the sprite, so its position can be
    // taken from the sprite's node.
    picture.SetPivot(original.GetSprite()->Pivot());
    // Measured from the shop's own node, so it doesn't matter where in the tower the shop stands.
    picture.SetAnchoredPosition(shop.ToLocal(original.GetNode().Position()) * UnitsPerWorldUnit);
    picture.SetScale(original.GetNode().Scale());
    // A flipped sprite is mirrored by turning its picture half round.
    picture.SetTurn(original.FlipX() ? 180 : 0);
    // Start reads this number, so it has to be in place before then.
    picture.Get<ExpansionLevelVisible>()->SetMinLevel(minLevel);
}

}
