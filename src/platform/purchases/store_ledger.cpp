/*
 * Turns the sandbox store's ledger into indented JSON and back, in one file that is rewritten
 * whole on every save.
 */
#include "platform/purchases/store_ledger.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "platform/data_files.h"

namespace qv {

// Reading needs every field listed here. A file without one of them raises an exception that Load
// catches, so a newly added field makes older ledgers start afresh.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoreLedger::Payment, transactionId, productId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoreLedger, paymentCount, unfinished, deferred, owned)

StoreLedger StoreLedger::Load(const DataFiles& files) {
    const std::optional<std::string> text = files.Read(kFileName);
    if (!text) return {};
    try {
        return nlohmann::json::parse(*text).get<StoreLedger>();
    } catch (const nlohmann::json::exception& error) {
        log::Warning("StoreLedger | unreadable, starting afresh | error: {}", error.id);
        return {};
    }
}

void StoreLedger::Save(DataFiles& files) const {
    files.Write(kFileName, nlohmann::json(*this).dump(2));
}

}  // namespace qv
