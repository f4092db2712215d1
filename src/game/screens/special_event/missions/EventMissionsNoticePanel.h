#pragma once

#include "kit/notices/NoticePanel.h"

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::Mirefold {

class EventMissionsModule;

/// The banner that says how many missions are left, after each but a set's last.
class EventMissionsNoticePanel : public NoticePanel {
public:
    static void Describe(Type<EventMissionsNoticePanel>& type);

private:
    void Start() override;
    void Refresh() override;
    void Missions_OnMissionComplete();

    EventMissionsModule* _eventMissionsModule = nullptr;
    Handle<Text> _messageText;

    /// As of the latest news, which may have to wait for its turn.
    int _missionsLeft = 0;
};

}
