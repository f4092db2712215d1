#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace com::Ostavel {

/// Keeps a strip behind the column of notices while at least one banner is up.
class NoticeBackground : public Behaviour {
public:
    static void Describe(Type<NoticeBackground>& type);

private:
    void Start() override;
    void NoticePanel_OnPanelShow();
    void NoticePanel_OnPanelHide();

    Handle<Node> _backgroundPanel;

    int _countNotices = 0;
    Tween _currentTween;
};

}
