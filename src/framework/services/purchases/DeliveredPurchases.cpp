#include "framework/services/purchases/DeliveredPurchases.h"

#include "framework/core/log/Log.h"
#include "framework/core/persistence/Record.h"
#include "framework/core/persistence/SaveTransaction.h"

#include <algorithm>

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

void DeliveredPurchases::Load(std::filesystem::path file) {
    _file = std::move(file);
    _record = {};
    if (!Files::Exists(_file))
        return;
    try {
        if (auto record = DecodeRecord<Record>(Files::Read(_file)))
            _record = std::move(*record);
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
