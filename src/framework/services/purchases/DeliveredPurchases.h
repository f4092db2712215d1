#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace com::Ostavel::HalcyraFramework::inline Persistence {
class RecordReader;
class RecordWriter;
}

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

/// The store transactions whose rewards the game has taken, in a file of their own. Each is added in the same save
/// transaction as its reward, so that a delivery that the store offers again, because a kill came before it heard
/// of the first, is confirmed and not paid twice.
///
/// Every id is kept. Those that end in a number, as a store's order numbers do, are stored as runs of consecutive
/// numbers under their common beginning, so that the list stays small however many purchases there are; the rest are
/// stored as they are. The record is `[[id, ...], [[beginning, first, last], ...]]`, of which a file from before the
/// runs holds the first element alone.
///
/// Loading and looking up take time in proportion to the ids whole and the runs, in any order the file holds them
/// (the runs of one beginning are sorted once if they come unsorted), and memory a few times the file's size.
class DeliveredPurchases {
public:
    /// A missing file is an empty list. A file that waits for the disk (see WaitingSaves) is read as it waits. One that
    /// is there and cannot be read, is over its limit (`Files::DeliveredListMaxSize`), that memory cannot hold, or that
    /// is damaged stops the game, naming it (see `StopForUnreadable`): no other record tells which of the orders that
    /// the store has not heard confirmed were delivered.
    void Load(std::filesystem::path file);
    bool Contains(std::string_view transactionId) const;
    /// Writes the file, or holds it for the save transaction that is open.
    void Add(std::string transactionId);
    const std::filesystem::path& File() const { return _file; }
    /// Whether the file's place can take it at all, so that a delivery recorded in it can ever be saved.
    bool CanLand() const;

private:
    struct Ids;
    struct Runs;
    struct Record;
    /// The numbers from `first` to `last`.
    struct Span {
        std::int64_t first = 0;
        std::int64_t last = 0;
    };
    struct ViewHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>()(id); }
    };

    void Clear();
    /// Takes an id read from the file, or added, into the runs if it ends in a number, and says whether it did.
    bool AddToRuns(std::string_view transactionId);
    void AddOther(std::string transactionId);
    /// Sorts and joins the runs read from the file.
    void JoinRuns();

    std::filesystem::path _file;
    /// The ids kept whole, in the order they came; `_lookup` views them.
    std::deque<std::string> _others;
    std::unordered_set<std::string_view, ViewHash, std::equal_to<>> _lookup;
    /// The runs under the beginning that their ids share: sorted, and apart by at least one number, once loaded.
    std::map<std::string, std::vector<Span>, std::less<>> _runs;
    bool _isLoading = false;
};

}
