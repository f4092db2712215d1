#pragma once

#include "engine/content/Resources.h"
#include "engine/core/Event.h"

namespace com::Ostavel::HalcyraFramework {

/// Converts an older save file, before anything reads the saves.
class IUpgrader {
public:
    virtual ~IUpgrader() = default;

    /// How many loading steps the upgrade counts for.
    virtual int TotalSteps() const = 0;
    virtual int Progress() const = 0;
    /// Invokes `callback` once, when done.
    virtual void Upgrade(Callback callback) = 0;

    /// Carries the change, not the new progress.
    Event<int> OnProgress;
};

/// The base of the upgraders that a scene's manager lists.
class Upgrader : public Asset, public IUpgrader {
public:
    int Progress() const override { return _progress; }

protected:
    void SetProgress(int progress) {
        if (const int change = progress - std::exchange(_progress, progress))
            OnProgress.Raise(change);
    }

private:
    int _progress = 0;
};

}
