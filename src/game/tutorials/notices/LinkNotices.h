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

/// `GoToName` names the tap's action, which the banner's button is bound to.
template <class TLink, void (TLink::*Open)(), const char* GoToName>
class LinkNoticePanel : public NoticePanel {
public:
    static void Describe(Type<LinkNoticePanel>& type) {
        type.template Extends<NoticePanel>()
            .FromScene("link", &LinkNoticePanel::_link)
            .Action(GoToName, &LinkNoticePanel::GoTo);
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

inline constexpr char goToDailyMissions[] = "GoToDailyMissions";
inline constexpr char goToObjectives[] = "GoToObjectives";
inline constexpr char goToExpandGenerators[] = "GoToExpandGenerators";
inline constexpr char goToBuildingExpansion[] = "GoToBuildingExpansion";
inline constexpr char goToSpinWheel[] = "GoToSpinWheel";

using MissionsLinkNotice =
    LinkNoticePanel<DailyMissionsSidePanelLink, &DailyMissionsSidePanelLink::ShowDailyMissions, goToDailyMissions>;
using ObjectivesLinkNotice =
    LinkNoticePanel<ObjectivesSidePanelLink, &ObjectivesSidePanelLink::ShowObjectives, goToObjectives>;
using ExpansionsLinkNotice =
    LinkNoticePanel<ExpandGeneratorsSidePanelLink, &ExpandGeneratorsSidePanelLink::ShowExpandGenerators,
                    goToExpandGenerators>;
/// Its tap opens one building's steps rather than the list of buildings.
using BuildingLinkNotice = LinkNoticePanel<ExpandGeneratorsSidePanelLink,
                                           &ExpandGeneratorsSidePanelLink::ShowExpandGenerators, goToBuildingExpansion>;
using WheelLinkNotice = LinkNoticePanel<SpinWheelSidePanelLink, &SpinWheelSidePanelLink::ShowSpinWheel, goToSpinWheel>;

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
class ExpandGeneratorNoticePanel final : public BuildingLinkNotice {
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

    /// Listens to the wheel's refills.
    void Init();

private:
    void Link_OnUnlock(bool isNew) override;

    TimerActionRewardedModule* _spinWheelModule = nullptr;
};

}
