#pragma once

#include "framework/core/modules/TutorialModule.h"
#include "framework/production/boost/TemporaryBoostModule.h"
#include "framework/production/prestige/PrestigeModule.h"
#include "framework/services/piggy_bank/PiggyBankModule.h"
#include "game/state/Framework.h"
#include "kit/notices/NoticePanel.h"

#include <deque>

/// \file
/// The banners of the prestige, the boost and the piggy bank.

namespace com::Ostavel {
class Image;
class Text;
}

namespace com::Ostavel::Mirefold {

class MenuView;

/// A franchise can be opened. Once a scene, and only for a player who knows the map.
class PrestigeNoticePanel final : public NoticePanel {
public:
    static void Describe(Type<PrestigeNoticePanel>& type);

    void GoToPrestige();

private:
    void Start() override;
    void CloseScreens() override;

    PrestigeModule* _prestigeModule = nullptr;
    TutorialModule* _prestigeTutorialModule = nullptr;
    Handle<MenuView> _menuView;
};

/// A boost has been added. It cannot be tapped, and tells nobody of its going.
class TemporaryBoostNoticePanel final : public NoticePanel {
public:
    static void Describe(Type<TemporaryBoostNoticePanel>& type);

private:
    void Start() override;
    void Notify(bool) override {}

    TemporaryBoostModule* _temporaryBoostModule = nullptr;
};

/// Slides in from the side, counts each gain into the bank's total, and leaves when none is left.
class PiggyBankNoticePanel final : public NoticePanel {
public:
    static void Describe(Type<PiggyBankNoticePanel>& type);

    void Show() override;
    void Hide() override;
    void GoToPiggyBank();

private:
    void Start() override;
    /// What is still to be counted waits for notices to come back.
    void Withdraw() override { Hide(); }
    Routine Count();
    std::string FormatGems(double amount) const;
    void WriteTotal();

    PiggyBankModule* _piggyBankModule = nullptr;
    Handle<MenuView> _menuView;
    Handle<Image> _iconImage;
    Handle<Text> _messageText;

    std::deque<double> _hardCurrencyChangesQueue;
    Tween _slide;
    RoutineHandle _counting;
};

}
