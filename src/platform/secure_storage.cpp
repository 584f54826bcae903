/*
 * Keeps each service's account as a small JSON object in a data file of its own. Save and Load get
 * the path from the same helper, so they always agree on the file.
 */
#include "platform/secure_storage.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "platform/data_files.h"
#include "platform/platform.h"

namespace qv {

namespace {

std::string FileOf(std::string_view service) {
    return fmt::format("secure/{}", service);
}

}  // namespace

SecureStorage::SecureStorage(Platform& platform) : _files(platform.GetDataFiles()) {}

std::optional<SecureStorage::Account> SecureStorage::Load(std::string_view service) const {
    const std::optional<std::string> text = _files.Read(FileOf(service));
    if (!text) return std::nullopt;
    try {
        const auto json = nlohmann::json::parse(*text);
        // A missing key or a value that is not a string throws here, so a wrong shape ends in the
        // same catch as broken JSON.
        return Account{json.at("username"), json.at("password")};
    } catch (const nlohmann::json::exception&) {
        // Without the parser's message, which quotes the text.
        log::Warning("SecureStorage | unreadable account | {}", service);
        return std::nullopt;
    }
}

bool SecureStorage::Save(std::string_view service, const Account& account) {
    const nlohmann::json json{{"username", account.username}, {"password", account.password}};
    // Dumping throws on text that is not valid UTF-8, so it runs inside the guarded call.
    return log::Catching("SecureStorage.Save", [&] { _files.Write(FileOf(service), json.dump()); });
}

}  // namespace qv
