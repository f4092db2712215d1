#pragma once

#include "game/state/Framework.h"
#include "kit/notices/NoticePanel.h"

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::Mirefold {

/// The game cannot save, so what the player does is not being kept. Unlike the other banners it stays up until a save
/// lands again, and it cannot be tapped.
class SavingNoticePanel final : public NoticePanel {
public:
    static void Describe(Type<SavingNoticePanel>& type);

    void Show() override;

private:
    void Start() override;
    void Refresh() override;
    void Notify(bool) override {}
    void OnFailingChange(bool failing);

    Handle<Text> _messageText;
};

}
