#include "framework/services/purchases/DeliveredPurchases.h"

#include "framework/core/log/Log.h"
#include "framework/core/persistence/Record.h"
#include "framework/core/persistence/SaveTransaction.h"
#include "framework/core/persistence/UnreadableSave.h"
#include "framework/core/persistence/WaitingSaves.h"
#include "platform/files/FileWriter.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <new>
#include <optional>
#include <tuple>

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {
namespace {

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

struct StoredRun {
    auto Fields() { return std::tie(beginning, first, last); }

    std::string beginning;
    std::int64_t first = 0;
    std::int64_t last = 0;
};

}

// The record's two arrays are read into the list and written from it one element at a time, so that no copy of a
// long list is ever made on the way.
struct DeliveredPurchases::Ids {
    void Read(RecordReader& reader) {
        for (std::size_t left = reader.ReadArrayHeader(); left > 0; --left) {
            std::string id = reader.Read<std::string>();
            if (!list->AddToRuns(id))
                list->AddOther(std::move(id));
        }
    }
    void Write(RecordWriter& writer) const {
        writer.WriteArrayHeader(list->_others.size());
        for (const std::string& id : list->_others)
            writer.Write(id);
    }

    DeliveredPurchases* list = nullptr;
};

struct DeliveredPurchases::Runs {
    void Read(RecordReader& reader) {
        for (std::size_t left = reader.ReadArrayHeader(); left > 0; --left) {
            const auto run = reader.Read<StoredRun>();
            // Its ids must split into this beginning again. The split views the id, which must outlive it.
            const std::string first = run.beginning + std::to_string(std::max<std::int64_t>(run.first, 0));
            const auto split = Split(first);
            // One that ends before it begins stands for no id; any other that no writer writes would lose the ids it
            // stood for, and the store would deliver them again.
            if (run.first < 0 || run.last > MaxNumber || !split || split->beginning != run.beginning)
                throw RecordError(
                    fmt::format("a run of {0} from {1} to {2} is damaged", run.beginning, run.first, run.last));
            if (run.first > run.last)
                continue;
            auto found = list->_runs.find(run.beginning);
            if (found == list->_runs.end())
                found = list->_runs.emplace(run.beginning, std::vector<Span>()).first;
            found->second.push_back({run.first, run.last});
        }
    }
    void Write(RecordWriter& writer) const {
        std::size_t count = 0;
        for (const auto& [beginning, spans] : list->_runs)
            count += spans.size();
        writer.WriteArrayHeader(count);
        for (const auto& [beginning, spans] : list->_runs) {
            for (const Span& span : spans)
                writer.WriteArrayOf(beginning, span.first, span.last);
        }
    }

    DeliveredPurchases* list = nullptr;
};

struct DeliveredPurchases::Record {
    auto Fields() { return std::tie(ids, runs); }

    Ids ids;
    Runs runs;
};

void DeliveredPurchases::Load(std::filesystem::path file) {
    _file = std::move(file);
    Clear();
    FileWriter::Flush();
    const Bytes* waiting = WaitingSaves::Find(_file);
    // A list that memory cannot hold is no damage: emptied, it would let the store deliver its orders again.
    const auto stopForMemory = [&] {
        Clear();
        StopForUnreadable(UnreadableFile(_file, ENOMEM));
    };
    std::optional<Bytes> contents;
    try {
        // Its limit is its own (`Files::DeliveredListMaxSize`), its writer's as well.
        contents = waiting ? *waiting : Files::ReadIfPresent(_file);
    } catch (const UnreadableFile& error) {
        StopForUnreadable(error);
    } catch (const std::bad_alloc&) {
        stopForMemory();
    } catch (const std::exception& error) {
        // Anything but a file in its place: no delivery can be saved while it stands there (see `CanLand`), so each
        // waits with the store.
        Log::Error("{0}: {1}", _file.filename().string(), error.what());
        return;
    }
    if (!contents)
        return;
    try {
        Record record{{this}, {this}};
        _isLoading = true;
        RecordReader(*contents).Read(record);
        _isLoading = false;
        JoinRuns();
    } catch (const std::bad_alloc&) {
        stopForMemory();
    } catch (const std::exception& error) {
        // The store's books know what it charged and what the game confirmed, not what the game delivered: emptied,
        // the list would let the store deliver again an order whose confirmation it has not heard.
        Clear();
        StopForFile(fmt::format("the save {0} is damaged ({1}), and the game stops rather than start it afresh, which "
                                "would let the store deliver again an order that it has not heard confirmed. The save "
                                "is kept as it is: put back a copy of it, or move it away to start without it.",
                                _file.string(), error.what()));
    }
}

void DeliveredPurchases::Clear() {
    _isLoading = false;
    _lookup.clear();
    _others.clear();
    _runs.clear();
}

bool DeliveredPurchases::Contains(std::string_view transactionId) const {
    if (const auto split = Split(transactionId)) {
        const auto runs = _runs.find(split->beginning);
        if (runs == _runs.end())
            return false;
        const std::vector<Span>& spans = runs->second;
        const auto after = std::ranges::upper_bound(spans, split->number, {}, &Span::first);
        return after != spans.begin() && std::prev(after)->last >= split->number;
    }
    return _lookup.contains(transactionId);
}

bool DeliveredPurchases::CanLand() const {
    return Files::CanHold(_file);
}

void DeliveredPurchases::Add(std::string transactionId) {
    if (Contains(transactionId))
        return;
    if (!AddToRuns(transactionId))
        AddOther(std::move(transactionId));
    const Record record{{this}, {this}};
    SaveTransaction::Write(_file, EncodeRecord(record));
}

bool DeliveredPurchases::AddToRuns(std::string_view transactionId) {
    const auto split = Split(transactionId);
    if (!split)
        return false;
    const std::int64_t number = split->number;
    auto found = _runs.find(split->beginning);
    if (found == _runs.end())
        found = _runs.emplace(std::string(split->beginning), std::vector<Span>()).first;
    std::vector<Span>& spans = found->second;
    // What the file holds is sorted and joined once it is all read.
    if (_isLoading) {
        if (!spans.empty() && spans.back().last + 1 == number)
            spans.back().last = number;
        else
            spans.push_back({number, number});
        return true;
    }
    const auto next = std::ranges::upper_bound(spans, number, {}, &Span::first);
    const bool joinsBefore = next != spans.begin() && std::prev(next)->last >= number - 1;
    const bool joinsAfter = next != spans.end() && next->first == number + 1;
    if (joinsBefore && joinsAfter) {
        std::prev(next)->last = next->last;
        spans.erase(next);
    } else if (joinsBefore) {
        std::prev(next)->last = std::max(std::prev(next)->last, number);
    } else if (joinsAfter) {
        next->first = number;
    } else {
        spans.insert(next, {number, number});
    }
    return true;
}

void DeliveredPurchases::AddOther(std::string transactionId) {
    if (_lookup.contains(transactionId))
        return;
    _lookup.insert(_others.emplace_back(std::move(transactionId)));
}

void DeliveredPurchases::JoinRuns() {
    for (auto& [beginning, spans] : _runs) {
        if (!std::ranges::is_sorted(spans, {}, &Span::first))
            std::ranges::sort(spans, {}, &Span::first);
        // Joins the runs that overlap or touch.
        std::size_t kept = 0;
        for (std::size_t i = 1; i < spans.size(); ++i) {
            if (spans[i].first <= spans[kept].last + 1)
                spans[kept].last = std::max(spans[kept].last, spans[i].last);
            else
                spans[++kept] = spans[i];
        }
        if (!spans.empty())
            spans.resize(kept + 1);
        spans.shrink_to_fit();
    }
}

}
