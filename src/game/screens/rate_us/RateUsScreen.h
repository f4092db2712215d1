#pragma once

#include "engine/localization/Term.h"
#include "engine/tween/Tween.h"
#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Image;
class Sprite;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline RateUs {
class RateUsModule;
}

namespace com::Ostavel::Mirefold {

class RateUsView;

/// Asks whether the player likes the game and, whatever the answer, offers to rate it.
class RateUsScreen : public ScreenOf<RateUsView> {
public:
    static void Describe(Type<RateUsScreen>& type);

    // Only the first answer counts.
    void Like();
    void Dislike();
    void RateUs();

    static inline Event<> OnLike;
    static inline Event<> OnDislike;
    static inline Event<> OnRateUs;

private:
    /// One stage of the talk: how the character looks, what he says, and the buttons that then appear.
    struct Stage {
        static void Describe(Type<Stage>& type);

        Sprite* character = nullptr;
        Term text;
        std::vector<Handle<Node>> buttons;
    };

    void OnShowStart() override;
    void OnPanelArrive() override;
    void OnHideStart() override;

    void Answer(const Event<>& news, const Stage& reply);
    void Say(const Stage& stage);
    void RestartFlow();

    Handle<Image> _characterImage;
    Handle<Text> _contentText;
    Stage _question;
    Stage _liked;
    Stage _disliked;

    bool _isAnswered = false;
    Sequence _flowTween;
};

/// Opens the question by itself, at a quiet moment after the module has allowed it.
class RateUsView : public ViewOf<RateUsScreen> {
public:
    RateUsView() : ViewOf({.identifier = EScreen::RateUs, .onHideComesLast = true}) {}
    static void Describe(Type<RateUsView>& type);

    RateUsModule& GetRateUsModule() const { return *_rateUsModule; }
    void InitShow();

private:
    void Start() override;
    void ShowStart() override;

    RateUsModule* _rateUsModule = nullptr;
};

}
