#pragma once

#include "kit/screens/ViewOf.h"

namespace com::Ostavel {
class Graphic;
}

namespace com::Ostavel::Mirefold {

class LoadingView;

/// Covers the game while something outside it is at work. Only whoever showed it can hide it.
class LoadingScreen : public ScreenOf<LoadingView> {
public:
    static void Describe(Type<LoadingScreen>& type);

    void Back() override;

private:
    void PlayShow() override;

    Handle<Node> _loadingPanel;
    Handle<Graphic> _overlayImage;
};

class LoadingView : public ViewOf<LoadingScreen> {
public:
    LoadingView() : ViewOf({.onHideComesLast = true}) {}
};

}
