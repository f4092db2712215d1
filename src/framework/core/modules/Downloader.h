#pragma once

#include "engine/content/Resources.h"
#include "engine/core/Event.h"

namespace com::Ostavel::HalcyraFramework {

/// Fetches data that the modules read while they set up.
class IDownloader {
public:
    virtual ~IDownloader() = default;

    virtual bool CleanAfterInitialization() const = 0;
    /// Invokes `callback` once, whatever the outcome.
    virtual void Download(Callback callback) = 0;
    /// Drops what is no longer needed once all modules are initialized.
    virtual void Clean() = 0;
};

/// The base of the downloaders that a scene's manager lists.
class Downloader : public Asset, public IDownloader {
public:
    bool CleanAfterInitialization() const override { return true; }
};

}
