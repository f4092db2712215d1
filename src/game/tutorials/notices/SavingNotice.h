#pragma once

#include "game/state/Framework.h"
#include "kit/notices/NoticePanel.h"
#include "platform/services/store/StoreStorage.h"

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::Mirefold {

/// The game cannot save, or the store cannot write down its books, so what the player does or pays for is not being
/// kept. Unlike the other banners it stays up until the writes land again, cannot be tapped, and waits for no screen:
/// a player who never leaves the tower must still hear of it.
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
    void OnStoreStorageChange(EStoreStorage storage);

    Handle<Text> _messageText;
};

}
