#pragma once

#include "engine/core/Routines.h"
#include "engine/scene/Behaviour.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

class OfflineRewardView;
class SpecialEventEnterView;
class SpecialEventModule;

/// Opens the invitation unasked: once before the event, once it has begun, again after the settings' delay, and for
/// every link that contains "special-event". What was shown is kept in the preferences.
class SpecialEventEnterAutoShow : public Behaviour {
public:
    static void Describe(Type<SpecialEventEnterAutoShow>& type);

private:
    /// As the preferences hold it.
    enum Shown { Nothing, Preview, StartPopup };

    void Start() override;
    void Device_OnLinkActivated(const std::string& link);
    void Decide();
    bool IsDue() const;
    Routine ShowWhenFree();
    void Show();
    void Forget();

    std::string FlagKey() const;
    std::string TimestampKey() const { return FlagKey() + "Timestamp"; }

    Handle<OfflineRewardView> _offlineRewardView;
    SpecialEventModule* _specialEventModule = nullptr;
    Handle<SpecialEventEnterView> _specialEventEnterView;

    /// A link came while the game ran, and the popup has not opened since.
    bool _isLinkPending = false;
    RoutineHandle _wait;
};

}
