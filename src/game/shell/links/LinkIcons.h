#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel::Mirefold {

/// Makes its node call for attention, over and over, and puts it back as it was when stopped or disabled.
class LinkIcon : public Behaviour {
public:
    /// Does nothing while it plays.
    void PlayAnimation();
    void StopAnimation();

protected:
    virtual void AppendRound(const Sequence& round) = 0;

private:
    void OnDisable() override { StopAnimation(); }

    Sequence _tween;
    Vector2 _restingPosition;
};

/// Rattles.
class DailyMissionsIcon final : public LinkIcon {
    void AppendRound(const Sequence& round) override;
};

/// Spins.
class SpinWheelIcon final : public LinkIcon {
    void AppendRound(const Sequence& round) override;
};

/// Hops and squashes.
class WatchAdsRewardedIcon : public LinkIcon {
    void AppendRound(const Sequence& round) override;
};

/// Hops whenever it is on show.
class DealIcon final : public WatchAdsRewardedIcon {
    void OnEnable() override { PlayAnimation(); }
};

}
