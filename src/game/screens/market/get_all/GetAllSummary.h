#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

namespace com::Ostavel {
class Image;
class ScreenTransition;
class Sprite;
class Text;
}

namespace com::Ostavel::Mirefold {

class AdView;

/// One kind of reward in a summary: its picture, and how many.
class RewardByType : public Behaviour {
public:
    static void Describe(Type<RewardByType>& type);

    void Setup(Sprite* sprite, double value);

private:
    Handle<Image> _image;
    Handle<Text> _text;
};

/// The popup within a screen that lists all rewards that are due, and has them claimed after an advert.
class GetAllSummary : public Behaviour {
public:
    using Totals = std::vector<std::pair<Sprite*, double>>;

    static void Describe(Type<GetAllSummary>& type);

    /// Does nothing while it is shown.
    void Show(const Totals& totals, AdView& adView);
    void Hide();
    /// Acts once for each showing.
    void GetAll();

    /// Time to claim. Carries the point of the world that was pressed.
    Event<Vector2> OnClaim;
    /// As it starts to close.
    Event<> OnHide;
    /// Half a second after the claim, when it has closed itself.
    Event<> OnClaimEnd;

private:
    void Claim(Vector2 pressedAt);

    Handle<ScreenTransition> _transition;
    Handle<Node> _rowsContainer;
    Prefab _rewardByTypePrefab;
    Handle<Node> _getAllButton;
    std::string _interstitialKey;

    Handle<AdView> _adView;
    bool _isClaiming = false;
};

}
