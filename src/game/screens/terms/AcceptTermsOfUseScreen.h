#pragma once

#include "kit/screens/ViewOf.h"

namespace com::Ostavel::Mirefold {

class AcceptTermsOfUseView;
class GameStateModule;

/// The terms of use. Hiding it is accepting them, so the back key does not.
class AcceptTermsOfUseScreen : public ScreenOf<AcceptTermsOfUseView> {
public:
    void Back() override;
};

/// Opens the terms as its scene starts, until they have been accepted on this device.
class AcceptTermsOfUseView : public ViewOf<AcceptTermsOfUseScreen> {
public:
    static constexpr std::string_view TERMS_OF_USE_ACCEPTED_KEY = "TermsOfUseAccepted";

    AcceptTermsOfUseView() : ViewOf({.identifier = EScreen::AcceptTermsOfUse}) {}
    static void Describe(Type<AcceptTermsOfUseView>& type);

    /// Only keeps the popup from coming; the first-time flow does not learn of it.
    static void StoreAcceptance();

private:
    void Start() override;
    void HideStart() override;

    GameStateModule* _gameState = nullptr;
};

}
