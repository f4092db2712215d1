#pragma once

#include "kit/screens/ViewOf.h"

namespace com::Ostavel::Mirefold {

class EventDailyRewardModule;
class EventDailyRewardView;
class OpenCardsPacksView;

/// The day's gift drops in, to be opened. The back key leaves it until the next load.
class EventDailyRewardScreen : public ScreenOf<EventDailyRewardView> {
public:
    static void Describe(Type<EventDailyRewardScreen>& type);

    void Confirm();

private:
    void OnShowStart() override;
    void OnPanelArrive() override;
    /// It gives way to the reveal at once.
    void PlayHide() override { FinishHide(); }
    void OnClosed() override;

    // Author both inactive.
    Handle<Node> _confirmButton;
    Handle<Node> _chestContainer;
};

/// Opens the gift's popup a second after each gift, or else when the screen that is open then has closed.
class EventDailyRewardView : public ViewOf<EventDailyRewardScreen> {
public:
    static void Describe(Type<EventDailyRewardView>& type);

    EventDailyRewardModule& GetEventDailyRewardModule() const { return *_eventDailyRewardModule; }
    OpenCardsPacksView& GetOpenCardsPacksView() const;

    void InitShow() { Routines::Run(this, DoShow()); }

private:
    void Start() override;
    void ListenForGifts();
    Routine DoShow();

    EventDailyRewardModule* _eventDailyRewardModule = nullptr;
    Handle<OpenCardsPacksView> _openCardsPacksView;
};

}
