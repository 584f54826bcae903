#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "backend/server_options.h"

namespace qv::backend {

using Json = nlohmann::ordered_json;

// The whole text as a decimal number, or none.
std::optional<int> ParseInt(std::string_view text);

// Thrown by whatever handles a request, to answer it with an error.
struct Refusal : std::runtime_error {
    Refusal(int status, const char* message) : std::runtime_error(message), status(status) {}

    int status;
};

struct Request {
    static constexpr std::size_t kMaxBodySize = 64 * 1024;

    std::string method;  // HEAD reads as GET
    std::string path;    // decoded, without the query
    std::map<std::string, std::string> query;
    std::string authorization;
    std::string apiKey;
    std::string body;
    // Whether the client has hung up.
    std::function<bool()> isAbandoned;

    bool Is(std::string_view verb, std::string_view target) const { return method == verb && path == target; }
};

// The JSON object in a request's body. Whatever is missing, mistyped or too long is refused with 400.
class Fields {
public:
    explicit Fields(const Request& request);
    ~Fields();

    // Sizes are in bytes.
    std::string Text(const char* key, std::size_t minSize = 0,
                     std::size_t maxSize = Request::kMaxBodySize) const;
    std::int32_t Int(const char* key) const;

private:
    std::unique_ptr<Json> _object;
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::optional<UnixMs> date;
    // Sent in place of the body, a piece at a time. A HEAD request reads none of it.
    std::filesystem::path file;

    // {"timestamp": now, "data": data}
    static Response Success(UnixMs now, Json data);
    static Response Success(UnixMs now);
    // {"statusCode": status, "message": message}
    static Response Error(int status, std::string_view message);
};

}  // namespace qv::backend
