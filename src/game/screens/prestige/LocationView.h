#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Image;
class ImageColorFlick;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline Prestige {
class PrestigeLocationsManager;
}

namespace com::Ostavel::Mirefold {

/// The single throb of a panel on the map whose figure has just grown.
Tween PulsePanel(Node& panel);

/// One market on the map: completed, current, next, or a silhouette further off.
class LocationView : public Behaviour {
public:
    static void Describe(Type<LocationView>& type);

    void Initialize(const PrestigeLocationsManager& locations, int locationIndex);
    /// In the world.
    Vector2 PointerPosition() const { return _lockedFranchiseIcon->Position(); }

    // Its parts in a prestige, all played before that is applied.
    /// The current market counts one more franchise.
    Routine SetPrestigeProgress();
    /// The market just reached bursts open, and then shows its count.
    Routine SetUnlockEntrance();
    Routine ShowUnlockPanel();
    /// The market after that one gains its colours.
    Routine SetNextEntrance();

private:
    int PrestigesNeeded() const;
    void ShowProgress(int prestiges);
    void SetReached(bool reached);

    /// Stretches a picture while it turns white.
    Routine Charge(Handle<Image> entrance);
    /// Lets the reached market's picture spring back from that.
    Routine Release();
    void PlaySparks();

    Handle<Image> _lockedEntrance;
    Handle<Node> _lockedFranchiseIcon;
    Handle<Image> _unlockedEntrance;
    Handle<Node> _unlockedPanel;
    Handle<Node> _unlockedFranchiseIcon;
    Handle<Text> _unlockedProgressText;
    Handle<ImageColorFlick> _completedHightlight;
    Prefab _spark;

    Handle<const PrestigeLocationsManager> _locations;
    int _locationIndex = 0;
};

/// A star thrown from a market, which turns and fades on its way.
class LocationSpark : public Behaviour {
public:
    static void Describe(Type<LocationSpark>& type);

    /// To an anchored position.
    void Play(Vector2 moveTo);
    void Stop();

private:
    float _rotation = -90;
    float _duration = 1;
    Handle<Image> _image;

    Sequence _sequenceTweener;
};

}
