#include "platform/services/store/LocalStoreService.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "platform/files/DataFolder.h"
#include "platform/files/Files.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <limits>
#include <system_error>

namespace com::Ostavel {
namespace {

constexpr int lastReason = static_cast<int>(EPurchaseFailureReason::Unknown);

std::string ReasonFault(int reason) {
    return fmt::format("reason-{}", reason);
}

/// Unique to one life of the store: the time it took its first order, and a random part for two that begin in the
/// same second. It ends in a dash, so the number after it stays apart from it in the delivered list.
std::string NewBeginning() {
    constexpr int randomDigits = 1 << 24;
    return fmt::format("order-{:x}{:06x}-", Saturate<std::int64_t>(Time::Utc()), Random::Range(0, randomDigits));
}

/// The first three words of a line, split at white space; those that it lacks are empty.
std::array<std::string_view, 3> FirstWordsOf(std::string_view line) {
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::array<std::string_view, 3> words;
    std::size_t at = 0;
    for (std::string_view& word : words) {
        while (at < line.size() && isSpace(line[at]))
            ++at;
        const std::size_t begin = at;
        while (at < line.size() && !isSpace(line[at]))
            ++at;
        word = line.substr(begin, at - begin);
    }
    return words;
}

std::vector<std::string> Faults() {
    std::vector<std::string> faults{"core-throws", "init-fails",     "init-fails-message",
                                    "unpaid",      "broken-receipt", "broken-payload",
                                    "broken-data", "unasked",        "unknown-id"};
    for (int reason = 0; reason <= lastReason; ++reason)
        faults.push_back(ReasonFault(reason));
    return faults;
}

}

void LocalStoreService::Books::Describe(Type<Books>& type) {
    type.Field("beginning", &Books::beginning)
        .Field("ordersTaken", &Books::ordersTaken)
        .Field("orders", &Books::orders);
}

LocalStoreService::LocalStoreService() : LocalService("store", Faults()), _books(LoadState<Books>()) {
    StoreStorage::Report(EStoreStorage::Written);
    CatchUpWithLog();
}

/// The log is written before the state, so a kill between the two leaves a line that the state has yet to follow, and a
/// state that could not be written, or was lost, lacks orders that the log has. Every id that the log names is taken.
/// Books that cannot be read are none of these: the store is then unavailable, and follows nothing.
void LocalStoreService::CatchUpWithLog() {
    struct Logged {
        std::string productId;
        bool isCharged = false;
        bool isConfirmed = false;
    };
    for (const StoreOrder& order : _books.orders)
        _books.ordersTaken = std::max(_books.ordersTaken, NumberOf(order.transactionId));
    std::map<std::string, Logged, std::less<>> logged;
    // The whole log: a line in it may be the one charge that the state lacks.
    LoadLog([&logged](std::string_view contents) {
        for (std::string_view rest = contents; !rest.empty();) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            const auto words = FirstWordsOf(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
            if (words[2].empty() || (words[0] != "charged" && words[0] != "confirmed"))
                continue;
            Logged& transaction = logged[std::string(words[2])];
            transaction.productId = words[1];
            (words[0] == "charged" ? transaction.isCharged : transaction.isConfirmed) = true;
        }
    });
    if (HasUnreadableFiles())
        return;
    bool isBehind = false;
    for (StoreOrder& order : _books.orders) {
        const auto follow = [&](bool& done, bool isLogged) {
            if (!done && isLogged)
                done = isBehind = true;
        };
        if (const auto line = logged.find(order.transactionId); line != logged.end()) {
            follow(order.paid, line->second.isCharged);
            follow(order.confirmed, line->second.isConfirmed);
        }
    }
    for (const auto& [transactionId, transaction] : logged) {
        if (transaction.isCharged)
            _charged.insert(transactionId);
        if (NumberOf(transactionId) > _books.ordersTaken) {
            _books.ordersTaken = NumberOf(transactionId);
            isBehind = true;
        }
        if (!transaction.isCharged || Holds(&StoreOrder::transactionId, transactionId))
            continue;
        StoreOrder order{.transactionId = transactionId,
                         .productId = transaction.productId,
                         .purchaseTime = Saturate<std::int64_t>(Time::Utc() * 1000),
                         .paid = true,
                         .confirmed = transaction.isConfirmed};
        if (transaction.isConfirmed || Holds(&StoreOrder::productId, transaction.productId)) {
            _offBooks.push_back(std::move(order));
        } else {
            _books.orders.push_back(std::move(order));
            isBehind = true;
        }
    }
    if (isBehind)
        SaveState(_books);
}

void LocalStoreService::InitializeCore(std::string_view environment, Reply<std::exception_ptr> reply) {
    const std::runtime_error error(fmt::format("The services core could not start in \"{}\"", environment));
    Answer(std::move(reply), Has("core-throws") || IsOffline() ? std::make_exception_ptr(error) : nullptr);
}

void LocalStoreService::Initialize(Handle<IStoreListener> listener, std::vector<StoreProductDefinition> products) {
    Later([=, this] {
        using enum EInitializationFailureReason;
        if (!listener)
            return;
        if (Has("init-fails") || IsOffline())
            return listener->OnInitializeFailed(PurchasingUnavailable, std::nullopt);
        if (Has("init-fails-message"))
            return listener->OnInitializeFailed(NoProductsAvailable, "The store is closed for stocktaking");

        const bool isFirstStart = !_unaskedWatch.IsRunning();
        _listener = listener;
        Stock(std::span(products).subspan(Has("unknown-id") && !products.empty() ? 1 : 0));
        _listener->OnInitialized();
        if (isFirstStart) {
            constexpr double watchPeriod = 0.1;
            _unaskedWatch = Routines::Every(this, watchPeriod, [this] { DeliverUnasked(); }).Unpausable();
            ResumeOrders();
        }
    });
}

void LocalStoreService::Stock(std::span<const StoreProductDefinition> products) {
    _listing = &Resources::Get<StoreListing>("StoreListing");
    for (const StoreProductDefinition& definition : products) {
        const StoreListing::Entry* entry = _listing->Find(definition.id);
        if (!entry)
            continue;
        const double price = entry->prices.at(definition.id);
        StoreProduct& product = _products[definition.id];
        product.definition = definition;
        product.metadata = {fmt::format("${:.2f}", price), price, entry->title.Translate(),
                            entry->description.Translate(), "USD"};
    }
    // A consumable whose confirmation only the log had.
    const auto isSpent = [this](const StoreOrder& order) {
        const auto product = _products.find(order.productId);
        return order.confirmed && product != _products.end() &&
               product->second.definition.type == EStoreProductType::Consumable;
    };
    bool isChanged = std::erase_if(_books.orders, isSpent) > 0;
    // A product that stays owned, whose confirmation only the log had.
    for (const StoreOrder& order : _offBooks) {
        const auto product = _products.find(order.productId);
        if (order.confirmed && product != _products.end() &&
            product->second.definition.type != EStoreProductType::Consumable &&
            !Holds(&StoreOrder::productId, order.productId)) {
            _books.orders.push_back(order);
            isChanged = true;
        }
    }
    std::erase_if(_offBooks, &StoreOrder::confirmed);
    if (isChanged)
        SaveState(_books);
    for (const StoreOrder& order : _books.orders) {
        if (const auto product = _products.find(order.productId); product != _products.end() && order.paid) {
            product->second.receipt = order.Receipt();
            product->second.transactionId = order.transactionId;
        }
    }
}

void LocalStoreService::ResumeOrders() {
    for (const StoreOrder& order : std::vector(_books.orders)) {
        if (order.confirmed || !FindProduct(order.productId))
            continue;
        if (order.paid)
            Deliver(order.productId);
        else
            Routines::Run(this, ChargeLater(order.productId)).Unpausable();
    }
}

const StoreProduct* LocalStoreService::FindProduct(std::string_view id) const {
    const auto found = _products.find(id);
    return found == _products.end() ? nullptr : &found->second;
}

void LocalStoreService::InitiatePurchase(const StoreProduct& product) {
    Later([this, id = product.definition.id] {
        if (const auto reason = Refusal(id))
            return Fail(id, *reason);
        _onSheet = id;
        const Handle<PurchaseSheet> sheet = &ServiceFace::Open<PurchaseSheet>("PurchaseSheet");
        sheet->Show(*_listing->Find(id), _products.at(id));
        sheet->OnChoice.Subscribe(this, [=, this](PurchaseSheet::EChoice choice) {
            Later([=, this] {
                sheet->Dismiss();
                _onSheet.clear();
                Settle(id, choice);
            });
        });
    });
}

std::optional<EPurchaseFailureReason> LocalStoreService::Refusal(const std::string& id) const {
    using enum EPurchaseFailureReason;
    // A transaction is known by its number, so the store takes no order once the numbers have run out.
    if (IsOffline() || _books.ordersTaken == std::numeric_limits<int>::max())
        return PurchasingUnavailable;
    const auto order = std::ranges::find(_books.orders, id, &StoreOrder::productId);
    if (order == _books.orders.end())
        return std::nullopt;
    return order->confirmed ? DuplicateTransaction : ExistingPurchasePending;
}

std::optional<EPurchaseFailureReason> LocalStoreService::Failure(PurchaseSheet::EChoice choice) const {
    if (choice == PurchaseSheet::EChoice::Cancel)
        return EPurchaseFailureReason::UserCancelled;
    for (int reason = 0; reason <= lastReason; ++reason) {
        if (Has(ReasonFault(reason)))
            return static_cast<EPurchaseFailureReason>(reason);
    }
    return std::nullopt;
}

void LocalStoreService::Settle(const std::string& id, PurchaseSheet::EChoice choice) {
    const auto failure = Failure(choice);
    if (const auto reason = failure ? failure : Refusal(id))
        return Fail(id, *reason);

    // An order that the store cannot write down is refused, since it could be neither charged nor remembered.
    if (!Open(id))
        return Fail(id, EPurchaseFailureReason::Unknown, Storage());
    bool paysLater = choice == PurchaseSheet::EChoice::PayLater;
    EStoreStorage storage = EStoreStorage::Written;
    if (!paysLater && !Has("unpaid") && !Charge(id)) {
        storage = Storage();
        // Once written down, an order that cannot be taken off again is paid when the log can take its charge.
        if (Drop(id))
            return Fail(id, EPurchaseFailureReason::Unknown, storage);
        paysLater = true;
    }
    if (paysLater || Has("unpaid"))
        Routines::Run(this, ChargeLater(id)).Unpausable();

    if (!paysLater)
        Deliver(id);
    else if (_listener)
        _listener->OnDeferredPurchase(_products.at(id), storage);
}

void LocalStoreService::Fail(const std::string& id, EPurchaseFailureReason reason, EStoreStorage storage) {
    std::string line = fmt::format("failed {} {}", id, NameOf(reason));
    if (!Record(line))
        _unwrittenLines.push_back(std::move(line));
    if (_listener)
        _listener->OnPurchaseFailed(_products.at(id), reason, storage);
}

/// Once each time the fault is switched on, as if the player had redeemed a code outside the game.
void LocalStoreService::DeliverUnasked() {
    if (std::exchange(_hasDeliveredUnasked, Has("unasked")) || !_hasDeliveredUnasked)
        return;
    for (const std::string& id : _listing->unasked) {
        if (id == _onSheet || !FindProduct(id) || Refusal(id))
            continue;
        if (!Open(id))
            return;
        if (Charge(id))
            Deliver(id);
        else if (!Drop(id))
            Routines::Run(this, ChargeLater(id)).Unpausable();
        return;
    }
}

bool LocalStoreService::Open(const std::string& id) {
    if (_books.beginning.empty()) {
        _books.beginning = NewBeginning();
        _books.ordersTaken = 0;
    }
    _books.orders.push_back(
        {.transactionId = _books.beginning + std::to_string(_books.ordersTaken = SaturatingAdd(_books.ordersTaken, 1)),
         .productId = id,
         .purchaseTime = Saturate<std::int64_t>(Time::Utc() * 1000)});
    if (SaveState(_books))
        return true;
    // The number stays taken: the state may have landed all the same.
    _books.orders.pop_back();
    return false;
}

/// Charges once the charge can be logged, so that the log knows of every payment.
Routine LocalStoreService::ChargeLater(std::string id) {
    do {
        const double dueTime = Time::Real() + _listing->payLaterSeconds;
        co_await Until([&] { return Time::Real() >= dueTime && !IsOffline(); });
    } while (!Charge(id));
    Deliver(id);
}

/// Nothing is charged unless its line is in the log, and nothing that the log has charged is charged again.
bool LocalStoreService::Charge(const std::string& id) {
    StoreOrder& order = OrderOf(id);
    StoreProduct& product = _products.at(id);
    if (!_charged.contains(order.transactionId) &&
        !Record(fmt::format("charged {} {} {}", id, order.transactionId, product.metadata.localizedPriceString)))
        return false;
    _charged.insert(order.transactionId);
    order.paid = true;
    product.receipt = order.Receipt();
    product.transactionId = order.transactionId;
    SaveState(_books);
    return true;
}

/// Takes an order that was never charged off the books, unless the state cannot be written without it.
bool LocalStoreService::Drop(const std::string& id) {
    const auto order = std::ranges::find(_books.orders, id, &StoreOrder::productId);
    const StoreOrder dropped = *order;
    _books.orders.erase(order);
    if (SaveState(_books))
        return true;
    _books.orders.push_back(dropped);
    return false;
}

void LocalStoreService::Deliver(const std::string& id) {
    StoreProduct delivery = _products.at(id);
    delivery.receipt = OrderOf(id).Receipt(Damage());
    delivery.transactionId = OrderOf(id).transactionId;
    if (_listener && _listener->ProcessPurchase(delivery) == EPurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(delivery);
}

void LocalStoreService::ConfirmPendingPurchase(const StoreProduct& product) {
    std::erase_if(_unconfirmed, [&](const StoreProduct& each) { return each.transactionId == product.transactionId; });
    const auto order = std::ranges::find(_books.orders, product.transactionId, &StoreOrder::transactionId);
    if (order == _books.orders.end() || order->confirmed || !order->paid)
        return;
    // A confirmation that the log cannot take is not made: it is tried again while the store watches its disk, and
    // the order is delivered again at the next start.
    if (!Record(fmt::format("confirmed {} {}", order->productId, order->transactionId))) {
        _unconfirmed.push_back(product);
        return;
    }
    order->confirmed = true;
    if (product.definition.type == EStoreProductType::Consumable) {
        const std::string id = order->productId;
        StoreProduct& stocked = _products.at(id);
        _books.orders.erase(order);
        stocked.receipt.clear();
        stocked.transactionId.clear();
        // The next charged order of the product that only the log had.
        if (const auto next = std::ranges::find(_offBooks, id, &StoreOrder::productId); next != _offBooks.end()) {
            _books.orders.push_back(*next);
            _offBooks.erase(next);
            stocked.receipt = OrderOf(id).Receipt();
            stocked.transactionId = OrderOf(id).transactionId;
            Later([this, id] {
                if (Holds(&StoreOrder::productId, id))
                    Deliver(id);
            });
        }
    }
    SaveState(_books);
}

bool LocalStoreService::Holds(std::string StoreOrder::*field, std::string_view value) const {
    return std::ranges::find(_books.orders, value, field) != _books.orders.end();
}

StoreOrder& LocalStoreService::OrderOf(const std::string& id) {
    return *std::ranges::find(_books.orders, id, &StoreOrder::productId);
}

int LocalStoreService::NumberOf(std::string_view transactionId) const {
    int number = 0;
    if (_books.beginning.empty() || !transactionId.starts_with(_books.beginning))
        return 0;
    const std::string_view digits = transactionId.substr(_books.beginning.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() && number > 0 ? number : 0;
}

StoreOrder::EDamage LocalStoreService::Damage() const {
    using enum StoreOrder::EDamage;
    return Has("broken-receipt") ? Receipt : Has("broken-payload") ? Payload : Has("broken-data") ? PurchaseData : None;
}

void LocalStoreService::OnWrite(const std::filesystem::path& file, const std::exception* error) const {
    if (!error) {
        _failing.erase(file);
    } else {
        const auto* cause = dynamic_cast<const std::system_error*>(error);
        const bool isFull =
            cause && (cause->code() == std::errc::no_space_on_device || cause->code().value() == EDQUOT);
        _failing[file] = isFull ? EStoreStorage::Full : EStoreStorage::Failed;
        if (!_storageWatch.IsRunning())
            _storageWatch = Routines::Run(this, const_cast<LocalStoreService*>(this)->WatchStorage()).Unpausable();
    }
    StoreStorage::Report(Storage());
}

EStoreStorage LocalStoreService::Storage() const {
    EStoreStorage worst = EStoreStorage::Written;
    for (const auto& [file, storage] : _failing)
        worst = storage == EStoreStorage::Full || worst == EStoreStorage::Full ? EStoreStorage::Full : storage;
    return worst;
}

Routine LocalStoreService::WatchStorage() {
    constexpr double retrySeconds = 5;
    while (!_failing.empty()) {
        const double dueTime = Time::Real() + retrySeconds;
        co_await Until([&] { return Time::Real() >= dueTime; });
        if (_failing.contains(File(".state.json")))
            SaveState(_books);
        while (!_unwrittenLines.empty() && Record(_unwrittenLines.front()))
            _unwrittenLines.erase(_unwrittenLines.begin());
        for (const StoreProduct& product : std::vector(_unconfirmed))
            ConfirmPendingPurchase(product);
    }
}

void RegisterLocalStore() {
    Types::Register<StoreListing, PurchaseSheet>();
}

}
