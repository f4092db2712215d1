#include "framework/services/purchases/DeliveredPurchases.h"

#include "framework/core/log/Log.h"
#include "framework/core/persistence/Record.h"
#include "framework/core/persistence/SaveTransaction.h"

#include <algorithm>

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

void DeliveredPurchases::Load(std::filesystem::path file) {
    _file = std::move(file);
    _record = {};
    try {
        const std::optional<Bytes> contents = Files::ReadIfPresent(_file);
        if (!contents)
            return;
        if (auto record = DecodeRecord<Record>(*contents))
            _record = std::move(*record);
    } catch (const UnreadableFile& error) {
        // The file layer writes nothing over it, and no delivery can land while it stands.
        Log::Error("{0}: {1}; it is kept as it is", _file.filename().string(), error.what());
    } catch (const std::exception& error) {
        Log::Error("{0}: {1}", _file.filename().string(), error.what());
    }
}

bool DeliveredPurchases::Contains(std::string_view transactionId) const {
    return std::ranges::find(_record.transactions, transactionId) != _record.transactions.end();
}

void DeliveredPurchases::Add(std::string transactionId) {
    if (Contains(transactionId))
        return;
    _record.transactions.push_back(std::move(transactionId));
    try {
        SaveTransaction::Write(_file, EncodeRecord(_record));
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}
