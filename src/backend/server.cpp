#include "backend/server.h"

#include "backend/content_folder.h"
#include "backend/fault_table.h"
#include "backend/game/game_api.h"
#include "backend/http/listener.h"
#include "backend/report_inbox.h"
#include "backend/storage/database.h"

namespace qv::backend {

class Server::Impl {
public:
    explicit Impl(ServerOptions options)
        : _options(std::move(options)),
          _database(_options.dataFolder / "server.db"),
          _game(_database, _options),
          _reports(_database, _options.apiKeys),
          _content(_options.contentFolder),
          _listener(_options.port, [this](const Request& request) { return Answer(request); }) {}

    ~Impl() { _faults.Set({Fault::Kind::Down}, {}); }

    const std::string& Url() const { return _listener.Url(); }
    FaultTable& Faults() { return _faults; }

private:
    std::optional<Response> Answer(const Request& request) {
        const Fault fault = _faults.Await(request.path, request.isAbandoned);
        if (fault.kind == Fault::Kind::Down) return std::nullopt;
        if (fault.kind == Fault::Kind::Status) return Response::Error(fault.status, "SIMULATED_FAULT");

        // One request at a time, stamped inside the lock: no answer can be dated in a month that has
        // been settled before it, or in one that has not begun.
        const std::scoped_lock lock(_mutex);
        const UnixMs now = _options.clock();
        Response response;
        try {
            response = Route(request, now);
        } catch (const Refusal& refusal) {
            response = Response::Error(refusal.status, refusal.what());
        } catch (const std::exception& error) {
            fmt::print(stderr, "local server: {}\n", error.what());
            response = Response::Error(500, "INTERNAL_ERROR");
        }
        response.date = now;
        return response;
    }

    Response Route(const Request& request, UnixMs now) {
        // The game asks for the root only to read the time from the Date header.
        if (request.Is("GET", "/")) return Response::Success(now);
        if (auto response = _content.Answer(request)) return std::move(*response);
        if (auto response = _reports.Answer(request, now)) return std::move(*response);
        if (auto response = _game.Answer(request, now)) return std::move(*response);
        throw Refusal(404, "NOT_FOUND");
    }

    const ServerOptions _options;
    FaultTable _faults;
    std::mutex _mutex;
    Database _database;
    GameApi _game;
    ReportInbox _reports;
    ContentFolder _content;
    // Last, so that its threads run only while everything above exists.
    Listener _listener;
};

Server::Server(ServerOptions options) : _impl(std::make_unique<Impl>(std::move(options))) {}

Server::~Server() = default;

const std::string& Server::Url() const {
    return _impl->Url();
}

void Server::SetFault(Fault fault, std::string_view path) {
    _impl->Faults().Set(fault, path);
}

Fault Server::FaultFor(std::string_view pathOrUrl) const {
    if (pathOrUrl.starts_with(Url())) pathOrUrl.remove_prefix(Url().size());
    return _impl->Faults().For(pathOrUrl);
}

}  // namespace qv::backend
