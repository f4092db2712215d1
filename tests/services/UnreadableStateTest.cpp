#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"
#include "platform/services/LocalService.h"
#include "platform/services/analytics/LocalAnalyticsService.h"
#include "platform/services/cloud/LocalSavedGamesService.h"
#include "platform/services/consent/LocalConsentService.h"
#include "platform/services/games/LocalGamesService.h"
#include "platform/services/remote_config/LocalRemoteConfigService.h"
#include "platform/services/sign_in/ISignInService.h"
#include "platform/services/store/LocalStoreService.h"
#include "support/GameTest.h"

#include <cerrno>

namespace com::Ostavel::HalcyraFramework {
namespace {

class UnreadableStateTest : public GameTest {
protected:
    /// Starts the service while every file that it opens fails, as on a disk that has just broken.
    template <class Service>
    std::shared_ptr<Service> StartOnAFailingDisk() {
        Files::FailOperation(FileOperation::Open, 1, EIO);
        auto service = std::make_shared<Service>();
        Files::ClearFaults();
        return service;
    }

    class Listener final : public IStoreListener, public Tracked {
    public:
        void OnInitialized() override { isInitialized = true; }
        void OnInitializeFailed(EInitializationFailureReason, const std::optional<std::string>&) override {
            hasFailed = true;
        }
        EPurchaseProcessingResult ProcessPurchase(const StoreProduct&) override {
            return EPurchaseProcessingResult::Pending;
        }
        void OnDeferredPurchase(const StoreProduct&, EStoreStorage) override {}
        void OnPurchaseFailed(const StoreProduct&, EPurchaseFailureReason, EStoreStorage) override {}

        bool isInitialized = false;
        bool hasFailed = false;
    };
};

// Every local service that remembers anything, whose state is there and cannot be read as it starts: it answers as
// one that cannot be reached, until the next start, and writes nothing over its files. Before, each took the state
// for an empty one, answered as if it were: the cloud numbered its versions again from 1, over the files of the
// versions it had, and the store opened with no books.
TEST_F(UnreadableStateTest, AServiceWhoseStateCannotBeReadIsUnavailableAndWritesNothing) {
    const std::map<std::string, std::string> states = {
        {"services/cloud.state.json",
         R"([{"filename": "Progress", "description": "", "lastModified": 5, "totalTimePlayed": 9, "number": 1}])"},
        {"services/cloud.1.bin", "the first version"},
        {"services/consent.state.json", "true"},
        {"services/games.state.json", R"([{"id": "first_loaf", "value": 40}])"},
        {"services/remote-config.state.json", R"({"Shop_Sale": "on"})"},
        {"services/store.state.json", R"({"beginning": "order-q7-", "ordersTaken": 3, "orders": []})"}};
    for (const auto& [file, contents] : states)
        WriteFile(file, contents);
    StartPlatform();
    Services::Get<ISignInService>().Authenticate({nullptr, [](ESignInStatus) {}});
    RunSeconds(0.1);
    ASSERT_TRUE(Services::Get<ISignInService>().IsAuthenticated());

    const auto cloud = StartOnAFailingDisk<LocalSavedGamesService>();
    std::optional<ESavedGameStatus> committed;
    cloud->Commit({"Progress"}, "a second version",
                  {nullptr, [&](ESavedGameStatus status, const SavedGame&) { committed = status; }});
    const auto consent = StartOnAFailingDisk<LocalConsentService>();
    std::optional<std::string> updated;
    consent->Update({}, {nullptr, [&](std::string error) { updated = std::move(error); }});
    const auto games = StartOnAFailingDisk<LocalGamesService>();
    std::optional<bool> reported;
    games->ReportProgress("first_loaf", 100, {nullptr, [&](bool isAccepted) { reported = isAccepted; }});
    const auto remoteConfig = StartOnAFailingDisk<LocalRemoteConfigService>();
    remoteConfig->Fetch(0, {nullptr, [] {}});
    remoteConfig->Activate({nullptr, [] {}});
    const auto store = StartOnAFailingDisk<LocalStoreService>();
    Listener listener;
    store->Initialize(&listener, {{.id = "mirefold.gems.1"}});
    RunSeconds(1);

    EXPECT_EQ(committed, ESavedGameStatus::InternalError);
    EXPECT_THAT(updated, testing::Optional(testing::Not(testing::IsEmpty())));
    EXPECT_EQ(reported, false);
    EXPECT_EQ(remoteConfig->LastFetchStatus(), EFetchStatus::Failure);
    EXPECT_TRUE(listener.hasFailed);
    EXPECT_FALSE(listener.isInitialized);
    for (const auto& [file, contents] : states)
        EXPECT_EQ(ReadFile(file), contents) << file;
    EXPECT_FALSE(HasFile("services/cloud.2.bin"));
}

// A state that is no file is not taken for none either: the start stops, naming it. Before, the service warned and
// began afresh.
TEST_F(UnreadableStateTest, AStateThatIsNoFileStopsTheStart) {
    std::filesystem::create_directories(dataFolder / "services/games.state.json/in");
    EarlierRun([&] {
        EXPECT_THAT([&] { StartPlatform(); }, testing::ThrowsMessage<std::runtime_error>(
                                                  testing::HasSubstr("services/games.state.json is a folder")));
        Kill();
    });
}

/// A service that only writes its log, as the adverts, the reviews, the notifications and the analytics do.
class Logging final : public LocalService {
public:
    Logging() : LocalService("probe") {}
    using LocalService::Record;
};

// What a service writes to its log stays within the limit that the start's check reads it with, so that no log the
// game wrote stops a later start. Before, only the store's log was kept within its limit: the others grew without end,
// the analytics' in a long session too, and the next start refused a log past 4 MiB.
TEST_F(UnreadableStateTest, NoServiceLogsPastTheLimitThatTheStartReadsItWith) {
    const std::filesystem::path log = dataFolder / "services/probe.log";
    const std::size_t limit = Files::LimitOf(log);
    WriteFile("services/probe.log", std::string(limit - 4, 'x'));
    StartPlatform();
    const Logging service;
    EXPECT_FALSE(service.Record("a line too long to fit"));
    EXPECT_TRUE(service.Record("fit"));
    EXPECT_FALSE(service.Record("x"));
    EXPECT_EQ(ReadFile("services/probe.log").size(), limit);

    // The analytics, whose log a person alone reads, set a full one aside and go on in a new one.
    LocalAnalyticsService analytics;
    const Bytes longSession(Files::LimitOf(dataFolder / "services/analytics.log") - 10, 'x');
    WriteFile("services/analytics.log", longSession);
    analytics.LogEvent("opened", {});
    EXPECT_EQ(ReadFile("services/analytics.old.log"), longSession);
    EXPECT_THAT(ReadFile("services/analytics.log"), testing::HasSubstr("event opened"));

    DataFolder::Close();
    EXPECT_NO_THROW(DataFolder::Open(dataFolder));
}

}
}
