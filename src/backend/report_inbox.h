#pragma once

#include "backend/http/message.h"

namespace qv::backend {

class Database;

// Takes feedback, word proposals and purchase reports, and keeps them in the table `reports`.
class ReportInbox {
public:
    ReportInbox(Database& database, std::vector<std::string> apiKeys)
        : _database(database), _apiKeys(std::move(apiKeys)) {}

    // None when the request is not a report.
    std::optional<Response> Answer(const Request& request, UnixMs now);

private:
    Database& _database;
    std::vector<std::string> _apiKeys;
};

}  // namespace qv::backend
