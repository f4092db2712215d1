#pragma once

#include "framework/production/prestige/PrestigeModule.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/state/Framework.h"
#include "kit/motion/NotifyIcon.h"

/// \file
/// The bouncing marks on tabs and links that say something is waiting. Author them active, or they never start.

namespace com::Ostavel::Mirefold {

class CardsView;
class DailyMissionsModule;
class DailyMissionsView;
class ImprovesView;
class LinkIcon;

class CardsNotification final : public NotifyIcon {
public:
    static void Describe(Type<CardsNotification>& type);

private:
    void Start() override;
    void Evaluate();

    Handle<CardsView> _cardsView;
};

class ExpandGeneratorNotification final : public NotifyIcon {
    void Start() override;
};

/// Chains are restored without an event, so this must start after loading: put it under its hidden link.
class ObjectivesNotification final : public NotifyIcon {
    void Start() override;
};

/// Goes out when the list closes, and comes back only for a recipe that was not affordable then.
class ImprovesNotification final : public NotifyIcon {
public:
    static void Describe(Type<ImprovesNotification>& type);

private:
    void Start() override;
    void Evaluate();

    Handle<ImprovesView> _improvesView;
};

class PrestigeNotification final : public NotifyIcon {
public:
    static void Describe(Type<PrestigeNotification>& type);

private:
    void Start() override;

    PrestigeModule* _prestigeModule = nullptr;
};

/// Switches a separate badge, and keeps its link's icon moving while that is on.
class LinkNotification : public Behaviour {
public:
    static void Describe(Type<LinkNotification>& type);

protected:
    void SetOn(bool on);

private:
    Handle<Node> _notifyIcon;
    Handle<LinkIcon> _linkIcon;
};

class DailyMissionsNotification final : public LinkNotification {
public:
    static void Describe(Type<DailyMissionsNotification>& type);

private:
    void Start() override;
    void Bind();
    void Evaluate();

    Handle<DailyMissionsView> _dailyMissionsView;
    DailyMissionsModule* _dailyMissionsModule = nullptr;
};

class SpinWheelNotification final : public LinkNotification {
public:
    static void Describe(Type<SpinWheelNotification>& type);

private:
    void Start() override;
    void Evaluate();

    TimerActionRewardedModule* _spinWheelModule = nullptr;
};

}
