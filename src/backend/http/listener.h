#pragma once

#include <list>
#include <mutex>
#include <thread>

#include "backend/http/message.h"

namespace qv::backend {

// Serves HTTP on loopback: one thread and one request to a connection.
//
// httplib reads and writes the messages, but the connections are kept here. Its own loop starts a
// fixed pool, which stalled requests would use up, and waits for slow clients when it stops.
class Listener {
public:
    // Called on many threads at once. None closes the connection without an answer.
    using Handler = std::function<std::optional<Response>(const Request&)>;

    // Port 0 picks a free one. Throws std::runtime_error when the port cannot be had.
    Listener(int port, Handler handler);
    // Cuts the open connections and waits for their handlers to return.
    ~Listener();

    const std::string& Url() const { return _url; }

private:
    class Protocol;

    struct Connection {
        int socket;  // negative once closed
        std::jthread thread;
    };

    void Accept(const std::stop_token& stop);
    void Serve(Connection& connection);

    std::unique_ptr<Protocol> _protocol;
    std::string _url;
    std::mutex _mutex;
    std::list<Connection> _connections;
    std::jthread _acceptor;
};

}  // namespace qv::backend
