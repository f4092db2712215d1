#pragma once

#include "framework/production/expansions/GeneratorExpansionsController.h"
#include "framework/services/timed_rewards/TimerActionRewardedModule.h"
#include "game/shell/links/ScreenLinks.h"
#include "kit/notices/NoticePanel.h"

/// \file
/// The banners of the features behind the side links. A tap on one opens what its link does.

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::Mirefold {

class DailyMission;
class DailyMissionsModule;
class ObjectivesModule;

template <class TLink, void (TLink::*Open)()>
class LinkNoticePanel : public NoticePanel {
public:
    static void Describe(Type<LinkNoticePanel>& type) {
        type.template Extends<NoticePanel>()
            .FromScene("link", &LinkNoticePanel::_link)
            .Action("GoTo", &LinkNoticePanel::GoTo);
    }

    virtual void GoTo() {
        Follow([this] { (*_link.*Open)(); });
    }

protected:
    /// `isNew` is false when the link was unlocked already at the scene's start.
    virtual void Link_OnUnlock([[maybe_unused]] bool isNew) {}

private:
    void OnCreate() override { _link->OnUnlock.Subscribe(this, &LinkNoticePanel::Link_OnUnlock); }

    Handle<TLink> _link;
};

using MissionsLinkNotice = LinkNoticePanel<DailyMissionsSidePanelLink, &DailyMissionsSidePanelLink::ShowDailyMissions>;
using ObjectivesLinkNotice = LinkNoticePanel<ObjectivesSidePanelLink, &ObjectivesSidePanelLink::ShowObjectives>;
using ExpansionsLinkNotice =
    LinkNoticePanel<ExpandGeneratorsSidePanelLink, &ExpandGeneratorsSidePanelLink::ShowExpandGenerators>;
using WheelLinkNotice = LinkNoticePanel<SpinWheelSidePanelLink, &SpinWheelSidePanelLink::ShowSpinWheel>;

/// Greets a link that is unlocked during play, once.
template <class TLinkNotice>
class UnlockedNoticePanel : public TLinkNotice {
    void Link_OnUnlock(bool isNew) override { isNew ? this->Request() : this->DestroyBanner(); }
    void CleanUp() override { this->DestroyBanner(); }
};

class DailyMissionsUnlockedNoticePanel final : public UnlockedNoticePanel<MissionsLinkNotice> {};
class ObjectivesUnlockedNoticePanel final : public UnlockedNoticePanel<ObjectivesLinkNotice> {};
class ExpansionRewardsUnlockedNoticePanel final : public UnlockedNoticePanel<ExpansionsLinkNotice> {};

/// A mission is done, or all of them are.
class DailyMissionsNoticePanel final : public MissionsLinkNotice {
public:
    static void Describe(Type<DailyMissionsNoticePanel>& type);

    /// Keeps a mission to tell of, and shows nothing. A new day may end the mission while the banner waits.
    void Setup(DailyMission& mission);

    /// The announced mission's completed flag, then whether the banner was tapped.
    Event<bool, bool> OnNotice;

private:
    void Link_OnUnlock(bool) override;
    void Refresh() override;
    void Notify(bool tapped) override;
    void CleanUp() override;

    DailyMissionsModule* _dailyMissionsModule = nullptr;
    Handle<Text> _messageText;
    Handle<DailyMission> _mission;
};

/// An objective has a reward to claim.
class ObjectiveNoticePanel final : public ObjectivesLinkNotice {
public:
    static void Describe(Type<ObjectiveNoticePanel>& type);

    /// Listens to every chain of objectives.
    void Init();

private:
    void Link_OnUnlock(bool) override { Init(); }

    ObjectivesModule* _objectivesModule = nullptr;
};

/// An expansion has a reward to claim. A tap opens that building's steps.
class ExpandGeneratorNoticePanel final : public ExpansionsLinkNotice {
public:
    static void Describe(Type<ExpandGeneratorNoticePanel>& type);

    void GoTo() override;
    /// Keeps a building to tell of, and shows nothing.
    void Setup(GeneratorExpansionsController& building) { _building = &building; }
    /// Listens to the rewards of every building.
    void Init();

private:
    void Link_OnUnlock(bool) override;
    void Refresh() override;
    void CleanUp() override;

    Handle<ExpandGeneratorsView> _expansionsView;
    Handle<Text> _messageText;
    Handle<GeneratorExpansionsController> _building;
};

/// The wheel has been unlocked or refilled.
class SpinWheelNoticePanel final : public WheelLinkNotice {
public:
    static void Describe(Type<SpinWheelNoticePanel>& type);

private:
    void Link_OnUnlock(bool isNew) override;

    TimerActionRewardedModule* _spinWheelModule = nullptr;
};

}
