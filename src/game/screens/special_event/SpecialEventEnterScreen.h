#pragma once

#include "game/state/Framework.h"
#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Button;
class Text;
}

namespace com::Ostavel::Mirefold {

class AdView;
class CardsModule;
class SpecialEventEnterView;
class SpecialEventModule;

/// The invitation to the special event: what can be won, how long is left, and the way in.
class SpecialEventEnterScreen : public ScreenOf<SpecialEventEnterView> {
public:
    static void Describe(Type<SpecialEventEnterScreen>& type);

    void GoToSpecialEvent();

    /// After the advert, just before the scene changes.
    static inline Event<> OnInteract;

private:
    void OnSetup() override;
    void ShowAhead();
    void ShowRunning();

    Handle<Button> _goButton;
    Handle<Text> _goButtonText;
    Handle<Text> _timeText;
    Handle<Text> _cardsQuantityText;
    std::string _interstitialKey;

    RoutineHandle _countdown;
};

class SpecialEventEnterView : public ViewOf<SpecialEventEnterScreen> {
public:
    static void Describe(Type<SpecialEventEnterView>& type);

    SpecialEventModule& GetSpecialEventModule() const { return *_specialEventModule; }
    /// The event's own, which is not loaded in this scene: only its settings can be read.
    CardsModule& SpecialEventCardsModule() const { return *_specialEventCardsModule; }
    AdView& GetAdView() const;

private:
    SpecialEventModule* _specialEventModule = nullptr;
    CardsModule* _specialEventCardsModule = nullptr;
    Handle<AdView> _adView;
};

}
