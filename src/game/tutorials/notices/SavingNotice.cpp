#include "game/tutorials/notices/SavingNotice.h"

#include "engine/text/Text.h"
#include "framework/core/persistence/WaitingSaves.h"

namespace com::Ostavel::Mirefold {

void SavingNoticePanel::Describe(Type<SavingNoticePanel>& type) {
    type.Extends<NoticePanel>().Field("messageText", &SavingNoticePanel::_messageText);
}

void SavingNoticePanel::Start() {
    WaitingSaves::OnFailingChange.Subscribe(this, &SavingNoticePanel::OnFailingChange);
    if (WaitingSaves::IsFailing())
        Show();
}

/// Notices coming back on may show it after saving has mended.
void SavingNoticePanel::Show() {
    if (!WaitingSaves::IsFailing())
        return;
    Refresh();
    if (!std::exchange(_isVisible, true))
        ShowPanel();
}

void SavingNoticePanel::Refresh() {
    _messageText->SetTerm(WaitingSaves::IsDiskFull() ? "Saving_DiskFull_Notice" : "Saving_Failed_Notice");
}

void SavingNoticePanel::OnFailingChange(bool failing) {
    failing ? Show() : Hide();
}

}
