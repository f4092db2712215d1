#pragma once

#include "engine/tween/Tween.h"
#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

#include <deque>

namespace com::Ostavel {
class Image;
class PointerTrigger;
class Sprite;
class Text;
}

namespace com::Ostavel::HalcyraFramework {
class IRewardController;
}

namespace com::Ostavel::Mirefold {

class OpenCardsPacksView;
class RewardView;

/// Reveals a reward that has been taken already: each part in turn, a tap apart, and then the flying coins and the
/// packs' opening.
class RewardScreen : public ScreenOf<RewardView> {
public:
    static void Describe(Type<RewardScreen>& type);

    void Setup(std::shared_ptr<IRewardController> rewardController);
    /// The tap.
    void Next();

private:
    struct Page {
        Sprite* icon;
        std::string text;
    };

    void AddPart(const std::shared_ptr<IRewardController>& part, bool isOneOfSeveral);
    void AddPages(IRewardController& part, bool isOneOfSeveral);

    void PlayShow() override;
    void OnHideStart() override;
    void PlayHide() override;

    /// Reveals the next page, or goes on to the feedback.
    void ShowReward();
    void ShowRewardFeedback();
    void NextFeedback();
    Sequence FadeOut();

    Handle<Image> _overlayImage;
    Handle<Image> _haloImage;
    Handle<Node> _rewardPanel;
    Handle<Text> _rewardText;
    Handle<Image> _rewardIcon;
    Handle<PointerTrigger> _claimRewardTrigger;
    Handle<OpenCardsPacksView> _openCardsPacksView;
    Sprite* _temporaryBoostIcon = nullptr;
    Sprite* _noAdsIcon = nullptr;
    /// For a part with no picture of its own.
    Sprite* _giftIcon = nullptr;

    // What is still to be revealed, and the parts whose feedback has not started.
    std::deque<Page> _pages;
    std::deque<std::shared_ptr<IRewardController>> _parts;
    Sequence _iconTween;
};

/// Shown with `Show(rewardController)`.
class RewardView : public ViewOf<RewardScreen> {};

}
