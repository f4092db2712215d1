/*
 * Keeps a banner up while either the waiting saves or the store's storage reports trouble. Both
 * change events lead to one check that asks the two sources afresh, so the end of one failure does
 * not hide the other.
 */
#include "game/tutorials/notices/SavingNotice.h"

#include "engine/text/Text.h"
#include "framework/core/persistence/WaitingSaves.h"
#include "platform/services/store/StoreStorage.h"

namespace com::Ostavel::Mirefold {
namespace {

/// The game's saves, or the store's books, which hold what the player paid for.
bool IsFailing() {
    // Every store state but Written counts as failing, Full included.
    return WaitingSaves::IsFailing() || StoreStorage::State() != EStoreStorage::Written;
}

bool IsDiskFull() {
    return (WaitingSaves::IsFailing() && WaitingSaves::IsDiskFull()) || StoreStorage::State() == EStoreStorage::Full;
}

}

void SavingNoticePanel::Describe(Type<SavingNoticePanel>& type) {
    type.Extends<NoticePanel>().Field("messageText", &SavingNoticePanel::_messageText);
}

void SavingNoticePanel::Start() {
    WaitingSaves::OnFailingChange.Subscribe(this, &SavingNoticePanel::OnFailingChange);
    StoreStorage::OnChange.Subscribe(this, &SavingNoticePanel::OnStoreStorageChange);
    // A failure that began before the subscriptions is caught by asking once here.
    if (IsFailing())
        Show();
}

/// Notices coming back on may show it after saving has mended.
void SavingNoticePanel::Show() {
    if (!IsFailing())
        return;
    Refresh();
    // A repeated call while the banner is up only renews its text, for instance from failed to
    // disk full.
    if (!std::exchange(_isVisible, true))
        ShowPanel();
}

void SavingNoticePanel::Refresh() {
    _messageText->SetTerm(IsDiskFull() ? "Saving_DiskFull_Notice" : "Saving_Failed_Notice");
}

void SavingNoticePanel::OnFailingChange(bool) {
    IsFailing() ? Show() : Hide();
}

void SavingNoticePanel::OnStoreStorageChange(EStoreStorage) {
    IsFailing() ? Show() : Hide();
}

}
