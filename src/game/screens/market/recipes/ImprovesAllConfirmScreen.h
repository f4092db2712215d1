#pragma once

#include "kit/screens/ScreenBehaviour.h"

namespace com::Ostavel {
class ScreenTransition;
}

namespace com::Ostavel::Mirefold {

class ImprovesScreen;

/// Lists the recipes that buying all would buy, and asks. It lives for one showing, and is not on the screen stack.
class ImprovesAllConfirmScreen : public ScreenBehaviour {
public:
    static void Describe(Type<ImprovesAllConfirmScreen>& type);

    bool SetupAndShow(ImprovesScreen& improvesScreen);
    bool Show() override;
    void Hide() override;
    /// Acts once, and only while the popup is visible.
    void Confirm();

private:
    Handle<ScreenTransition> _transition;
    Handle<Node> _rowsContainer;
    Prefab _improvePanelPrefab;
    std::string _interstitialKey;

    Handle<ImprovesScreen> _improvesScreen;
    bool _isVisible = false;
    bool _isConfirmed = false;
};

}
