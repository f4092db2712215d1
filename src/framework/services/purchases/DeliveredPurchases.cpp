#include "framework/services/purchases/DeliveredPurchases.h"

#include "framework/core/log/Log.h"
#include "framework/core/persistence/Record.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/persistence/UnreadableSave.h"
#include "framework/core/persistence/WaitingSaves.h"
#include "platform/files/FileWriter.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {
namespace {

/// A list written before the runs holds every id in full, and may have outgrown the largest save file.
constexpr std::size_t MaxListSize = 16 * Files::MaxSize;
/// Numbers this long still fit, with room to count one on.
constexpr std::size_t MaxDigits = 18;
constexpr std::int64_t MaxNumber = 999'999'999'999'999'999;

struct NumberedId {
    std::string_view beginning;
    std::int64_t number = 0;
};

/// An id that its beginning and its number give back exactly: no leading zero, no sign.
std::optional<NumberedId> Split(std::string_view id) {
    const std::size_t digits = id.size() - (id.find_last_not_of("0123456789") + 1);
    if (digits == 0 || digits > MaxDigits || (digits > 1 && id[id.size() - digits] == '0'))
        return std::nullopt;
    NumberedId split{id.substr(0, id.size() - digits)};
    std::from_chars(id.data() + split.beginning.size(), id.data() + id.size(), split.number);
    return split;
}

}

void DeliveredPurchases::Load(std::filesystem::path file) {
    _file = std::move(file);
    _others.clear();
    _runs.clear();
    FileWriter::Flush();
    const Bytes* waiting = WaitingSaves::Find(_file);
    Record record;
    try {
        const std::optional<Bytes> contents = waiting ? *waiting : Files::ReadIfPresent(_file, MaxListSize);
        if (!contents)
            return;
        if (auto read = DecodeRecord<Record>(*contents))
            record = std::move(*read);
    } catch (const UnreadableFile& error) {
        StopForUnreadable(error);
    } catch (const std::exception& error) {
        Log::Error("{0}: {1}", _file.filename().string(), error.what());
    }
    for (std::string& transactionId : record.transactions) {
        if (!AddToRuns(transactionId) && !Contains(transactionId))
            _others.push_back(std::move(transactionId));
    }
    for (const Run& run : record.runs) {
        // Its ids must split into this beginning again.
        const std::string firstId = run.beginning + std::to_string(std::max<std::int64_t>(run.first, 0));
        const auto split = Split(firstId);
        if (run.first < 0 || run.first > run.last || run.last > MaxNumber || !split ||
            split->beginning != run.beginning) {
            Log::Error("{0}: a run of {1} from {2} to {3} is damaged", _file.filename().string(), run.beginning,
                       run.first, run.last);
            continue;
        }
        AddRun(run.beginning, run.first, run.last);
    }
}

bool DeliveredPurchases::Contains(std::string_view transactionId) const {
    if (const auto split = Split(transactionId)) {
        const auto runs = _runs.find(split->beginning);
        if (runs == _runs.end())
            return false;
        const auto after = runs->second.upper_bound(split->number);
        return after != runs->second.begin() && std::prev(after)->second >= split->number;
    }
    return std::ranges::find(_others, transactionId) != _others.end();
}

bool DeliveredPurchases::CanLand() const {
    return Files::CanHold(_file);
}

void DeliveredPurchases::Add(std::string transactionId) {
    if (Contains(transactionId))
        return;
    if (!AddToRuns(transactionId))
        _others.push_back(std::move(transactionId));
    SaveTransaction::Write(_file, EncodeRecord(Encode()));
}

bool DeliveredPurchases::AddToRuns(std::string_view transactionId) {
    const auto split = Split(transactionId);
    if (split)
        AddRun(split->beginning, split->number, split->number);
    return split.has_value();
}

void DeliveredPurchases::AddRun(std::string_view beginning, std::int64_t first, std::int64_t last) {
    auto found = _runs.find(beginning);
    if (found == _runs.end())
        found = _runs.emplace(std::string(beginning), std::map<std::int64_t, std::int64_t>()).first;
    std::map<std::int64_t, std::int64_t>& runs = found->second;
    // Joins the runs that this one overlaps or touches.
    auto next = runs.upper_bound(first);
    if (next != runs.begin() && std::prev(next)->second >= first - 1) {
        first = std::prev(next)->first;
        last = std::max(last, std::prev(next)->second);
        runs.erase(std::prev(next));
    }
    while (next != runs.end() && next->first <= last + 1) {
        last = std::max(last, next->second);
        next = runs.erase(next);
    }
    runs.emplace(first, last);
}

DeliveredPurchases::Record DeliveredPurchases::Encode() const {
    Record record{.transactions = _others, .runs = {}};
    for (const auto& [beginning, runs] : _runs) {
        for (const auto& [first, last] : runs)
            record.runs.push_back({beginning, first, last});
    }
    return record;
}

}
