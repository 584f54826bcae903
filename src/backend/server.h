#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "backend/fault.h"
#include "backend/server_options.h"

namespace qv::backend {

// The game server, the feedback backend and the static content server in one, on loopback. It serves
// on its own threads from construction to destruction; docs/server.md lists the paths.
class Server {
public:
    // Throws std::runtime_error when the data folder cannot be used or the port is taken, and
    // CorruptDatabase when the folder holds one.
    explicit Server(ServerOptions options);
    // Cuts every open connection, stalled ones too, without waiting for the clients.
    ~Server();

    // "http://127.0.0.1:PORT"
    const std::string& Url() const;

    // Applies to `path` ("auth/login", "leaderboard") and all below it; the longest match wins. With
    // no path it applies to everything and replaces all earlier faults.
    void SetFault(Fault fault, std::string_view path = {});

    // What a request would meet now. Takes a path, or a whole address under Url().
    Fault FaultFor(std::string_view pathOrUrl) const;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace qv::backend
