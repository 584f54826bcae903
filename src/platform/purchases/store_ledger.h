#pragma once

#include <string>
#include <vector>

namespace qv {

class DataFiles;

// What the sandbox store remembers of its customer, in a file apart from the game's own data.
struct StoreLedger {
    static constexpr const char* kFileName = "store/ledger.json";

    struct Payment {
        std::string transactionId;
        std::string productId;
    };

    // An unreadable file is logged and counts as empty.
    static StoreLedger Load(const DataFiles& files);

    // Raises on failure.
    void Save(DataFiles& files) const;

    unsigned paymentCount = 0;
    std::vector<Payment> unfinished;
    std::vector<std::string> deferred;  // product ids
    std::vector<std::string> owned;     // ids of non-consumables
};

}  // namespace qv
