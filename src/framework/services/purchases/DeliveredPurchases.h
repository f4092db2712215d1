#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

/// The store transactions whose rewards the game has taken, in a file of their own. Each is added in the same save
/// transaction as its reward, so that a delivery that the store offers again, because a kill came before it heard
/// of the first, is confirmed and not paid twice.
class DeliveredPurchases {
public:
    /// A missing file is an empty list; a damaged one too, with an error in the log.
    void Load(std::filesystem::path file);
    bool Contains(std::string_view transactionId) const;
    /// Writes the file, or holds it for the save transaction that is open.
    void Add(std::string transactionId);

private:
    struct Record {
        auto Fields() { return std::tie(transactions); }

        std::vector<std::string> transactions;
    };

    std::filesystem::path _file;
    Record _record;
};

}
