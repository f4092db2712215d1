#pragma once

#include "platform/services/Services.h"

#include <optional>
#include <string>

namespace com::Ostavel {

enum class EAdKind { Rewarded, Interstitial };

/// The advert mediation service. It holds at most one loaded advert of each kind, and reports on a later frame.
class IAdsService {
public:
    /// Every load ends in `OnReady` or `OnLoadFail`, and every show in `OnClose` or `OnShowFail`.
    struct Reports {
        Event<> OnReady;
        Event<> OnLoadFail;
        Event<> OnShowFail;
        Event<> OnOpen;
        Event<> OnClick;
        /// For videos alone. It may come after the close.
        Event<> OnReward;
        Event<> OnClose;
    };

    struct Impression {
        std::string adNetwork;
        std::string instanceName;
        std::string adUnit;
        /// In US dollars.
        std::optional<double> revenue;
    };

    virtual ~IAdsService() = default;

    virtual void SetAdaptersDebug(bool enabled) = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual bool IsReady(EAdKind kind) const = 0;
    virtual void Load(EAdKind kind) = 0;
    virtual void Show(EAdKind kind, const std::string& placement) = 0;

    virtual Reports& ReportsOf(EAdKind kind) = 0;
    Event<const Impression&> OnImpression;
};

}
