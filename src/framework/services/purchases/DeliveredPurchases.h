#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

/// The store transactions whose rewards the game has taken, in a file of their own. Each is added in the same save
/// transaction as its reward, so that a delivery that the store offers again, because a kill came before it heard
/// of the first, is confirmed and not paid twice.
///
/// Every id is kept. Those that end in a number, as a store's order numbers do, are stored as runs of consecutive
/// numbers under their common beginning, so that the list stays small however many purchases there are; the rest are
/// stored as they are. The record is `[[id, ...], [[beginning, first, last], ...]]`, of which a file from before the
/// runs holds the first element alone.
class DeliveredPurchases {
public:
    /// A missing file is an empty list; a damaged one too, with an error in the log. A file that waits for the disk
    /// (see WaitingSaves) is read as it waits. One that is there and cannot be read stops the game (see
    /// `StopForUnreadable`).
    void Load(std::filesystem::path file);
    bool Contains(std::string_view transactionId) const;
    /// Writes the file, or holds it for the save transaction that is open.
    void Add(std::string transactionId);
    const std::filesystem::path& File() const { return _file; }
    /// Whether the file's place can take it at all, so that a delivery recorded in it can ever be saved.
    bool CanLand() const;

private:
    struct Run {
        auto Fields() { return std::tie(beginning, first, last); }

        std::string beginning;
        std::int64_t first = 0;
        std::int64_t last = 0;
    };
    struct Record {
        auto Fields() { return std::tie(transactions, runs); }

        std::vector<std::string> transactions;
        std::vector<Run> runs;
    };

    /// Takes an id into the runs if it ends in a number, and says whether it did.
    bool AddToRuns(std::string_view transactionId);
    void AddRun(std::string_view beginning, std::int64_t first, std::int64_t last);
    Record Encode() const;

    std::filesystem::path _file;
    std::vector<std::string> _others;
    /// The first and last number of each run, under the beginning that the run's ids share.
    std::map<std::string, std::map<std::int64_t, std::int64_t>, std::less<>> _runs;
};

}
