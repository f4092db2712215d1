#pragma once

#include "game/state/Framework.h"
#include "kit/notices/NoticePanel.h"

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::Mirefold {

/// The game cannot save, so what the player does is not being kept. Unlike the other banners it stays up until a save
/// lands again, cannot be tapped, and waits for no screen: a player who never leaves the tower must still hear of it.
class SavingNoticePanel final : public NoticePanel {
public:
    static void Describe(Type<SavingNoticePanel>& type);

    void Show() override;

private:
    void Start() override;
    void Refresh() override;
    void Notify(bool) override {}
    void Withdraw() override {}
    void OnFailingChange(bool failing);

    Handle<Text> _messageText;
};

}
