#pragma once

#include "engine/scene/Prefab.h"
#include "kit/screens/ScreenBehaviour.h"

namespace com::Ostavel {
class ScreenTransition;
class Text;
}

namespace com::Ostavel::Mirefold {

class AdView;
class OpenedGeneratorPanel;

/// The popup that previews a shop's next expansion and builds it. A floor makes it for one showing; it is on the screen
/// stack without an identifier, and leaves the camera as it is.
class ExpandGeneratorScreen : public ScreenBehaviour {
public:
    static void Describe(Type<ExpandGeneratorScreen>& type);

    bool SetupAndShow(OpenedGeneratorPanel& panel, int expansionLevel, const Prefab& preview);
    bool Show() override;
    void Hide() override;
    /// Acts once, and only while the popup is visible.
    void Expand();

    OpenedGeneratorPanel& Panel() const;
    /// The expansion that the shop had when the popup opened.
    int ExpansionLevel() const { return _expansionLevel; }

private:
    void ShowLastMilestone();
    void HideAndExpand();

    Handle<ScreenTransition> _transition;
    Handle<Text> _title;
    Handle<Text> _info;
    Handle<Node> _previewArea;
    Handle<AdView> _adView;
    std::string _interstitialKey;

    Handle<OpenedGeneratorPanel> _openedGeneratorPanel;
    int _expansionLevel = 0;
    bool _isVisible = false;
    bool _isExpanding = false;
};

}
