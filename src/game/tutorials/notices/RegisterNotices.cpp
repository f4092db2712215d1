/*
 * Registers the badge types in one call and the banner types in another, with no state of its own.
 */
#include "game/tutorials/notices/RegisterNotices.h"

#include "game/screens/market/expansions/ExpandGeneratorsScreen.h"
#include "game/tutorials/notices/Badges.h"
#include "game/tutorials/notices/EconomyNotices.h"
#include "game/tutorials/notices/LinkNotices.h"
#include "game/tutorials/notices/SavingNotice.h"

namespace com::Ostavel::Mirefold {

void RegisterNotices() {
    Types::Register<CardsNotification, ExpandGeneratorNotification, ObjectivesNotification, ImprovesNotification,
                    PrestigeNotification, DailyMissionsNotification, SpinWheelNotification>();
    // LinkNoticePanel and UnlockedNoticePanel are templates and do not stand in this list; the
    // classes built on them do, so a new link banner needs an entry of its own.
    Types::Register<DailyMissionsUnlockedNoticePanel, ObjectivesUnlockedNoticePanel,
                    ExpansionRewardsUnlockedNoticePanel, DailyMissionsNoticePanel, ObjectiveNoticePanel,
                    ExpandGeneratorNoticePanel, SpinWheelNoticePanel, PrestigeNoticePanel, TemporaryBoostNoticePanel,
                    PiggyBankNoticePanel, SavingNoticePanel>();
}

}
