/*
 * Accepts loopback connections and gives each its own thread, on which httplib parses one request,
 * the handler answers it and the reply is written. Protocol wraps httplib for the parsing and
 * writing, while Listener owns the sockets and threads. The current socket is kept per thread, so
 * code called from httplib can find its connection. A connection's socket number and the list are
 * guarded by the mutex once its thread runs, and a negative number marks an entry that the accept
 * loop may remove.
 */
#include "backend/http/listener.h"

#include <fmt/chrono.h>
#include <httplib.h>
#include <poll.h>

#include <fstream>
#include <utility>

namespace qv::backend {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kPieceSize = 256 * 1024;

// httplib does not tell a handler which connection it serves.
thread_local int currentSocket = -1;

void Enable(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

// A timeout of zero asks for the present state without waiting. A client that closes just its
// sending side also counts as gone.
bool HasHungUp(int socket) {
    pollfd state{.fd = socket, .events = POLLRDHUP};
    return poll(&state, 1, 0) > 0;
}

// HEAD is handled as GET, and httplib leaves the body out of the reply. The abandonment check
// copies the socket number, so it does not depend on the thread that calls it.
Request Read(const httplib::Request& in) {
    return {.method = in.method == "HEAD" ? "GET" : in.method,
            .path = in.path,
            .query = {in.params.begin(), in.params.end()},
            .authorization = in.get_header_value("Authorization"),
            .apiKey = in.get_header_value("x-api-key"),
            .body = in.body,
            .isAbandoned = [socket = currentSocket] { return HasHungUp(socket); }};
}

void SendFile(const std::filesystem::path& file, const std::string& contentType, httplib::Response& out) {
    const std::size_t size = file_size(file);
    if (size == 0) return out.set_content("", contentType);
    // The stream sits in a shared pointer because httplib stores the callback in a std::function,
    // which must be copyable, and a file stream is not.
    const auto send = [stream = std::make_shared<std::ifstream>(file, std::ios::binary),
                       piece = std::string()](std::size_t offset, std::size_t length,
                                              httplib::DataSink& sink) mutable {
        // httplib calls again for whatever remains, so a file of 600 KiB goes out as 256, 256 and
        // 88 KiB without being held in memory whole.
        piece.resize(std::min(length, kPieceSize));
        // A short read, as when the file has shrunk since its size was taken, gives false and
        // breaks off the transfer.
        return stream->seekg(static_cast<std::streamoff>(offset)) &&
               stream->read(piece.data(), std::ssize(piece)) && sink.write(piece.data(), piece.size());
    };
    out.set_content_provider(size, contentType, send);
}

void Write(Response response, httplib::Response& out) {
    out.status = response.status;
    if (response.file.empty()) {
        out.body = std::move(response.body);
        out.set_header("Content-Type", response.contentType);
    } else {
        SendFile(response.file, response.contentType, out);
    }
    if (response.date) {
        const std::tm time = fmt::gmtime(static_cast<std::time_t>(*response.date / 1000));
        out.set_header("Date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", time));
    }
}

}  // namespace

// Inherits from the httplib server to reach its protected socket and request processing; its own
// accept loop is never started.
class Listener::Protocol : private httplib::Server {
public:
    explicit Protocol(Listener::Handler handler) {
        const auto answer = [handler = std::move(handler)](const httplib::Request& in,
                                                           httplib::Response& out) {
            if (auto response = handler(Read(in))) {
                Write(std::move(*response), out);
            } else {
                // httplib still tries to write a reply after this returns, and the shutdown keeps
                // it from reaching the client. The descriptor stays open until Serve closes it.
                shutdown(currentSocket, SHUT_RDWR);
            }
        };
        Get(".*", answer).Post(".*", answer).Patch(".*", answer);
        set_payload_max_length(Request::kMaxBodySize);
        // What httplib refuses by itself gets an error body like the rest.
        set_error_handler([](const httplib::Request&, httplib::Response& out) {
            // Error responses from the handler pass through here too, and their bodies must stay
            // as they are.
            if (!out.body.empty()) return;
            Write(out.status == 404 ? Response::Error(404, "NOT_FOUND") : Response::Error(400, "BAD_REQUEST"),
                  out);
        });
        // The default would let a second server share the port unnoticed.
        set_socket_options([](int socket) { Enable(socket, SOL_SOCKET, SO_REUSEADDR); });
    }

    ~Protocol() override {
        if (Socket() >= 0) close(Socket());
    }

    int Socket() const { return svr_sock_; }

    int Bind(int port) {
        const int bound = port == 0 ? bind_to_any_port(kHost) : bind_to_port(kHost, port) ? port : -1;
        // httplib's backlog of five would make a burst of clients wait a second to try again.
        if (bound < 0 || ::listen(Socket(), SOMAXCONN) != 0) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}", kHost, port));
        }
        return bound;
    }

    void Exchange(int socket) {
        // Must be set before httplib reads the request, since Read and the handler's shutdown both
        // use it.
        currentSocket = socket;
        Enable(socket, IPPROTO_TCP, TCP_NODELAY);
        httplib::detail::process_client_socket(
            socket, read_timeout_sec_, 0, write_timeout_sec_, 0, [&](httplib::Stream& stream) {
                bool isClosed = false;
                return process_request(stream, /*close_connection=*/true, isClosed, nullptr);
            });
    }
};

// Members are initialised in the order of their declaration: the acceptor comes last because its
// thread uses the protocol, the mutex and the list at once.
Listener::Listener(int port, Handler handler)
    : _protocol(std::make_unique<Protocol>(std::move(handler))),
      _url(fmt::format("http://{}:{}", kHost, _protocol->Bind(port))),
      _acceptor([this](const std::stop_token& stop) { Accept(stop); }) {}

Listener::~Listener() {
    _acceptor.request_stop();
    // Wakes a blocked accept4. The stop is requested first, so the loop ends instead of trying
    // again.
    shutdown(_protocol->Socket(), SHUT_RDWR);
    _acceptor.join();
    {
        const std::scoped_lock lock(_mutex);
        for (const Connection& connection : _connections) {
            if (connection.socket >= 0) shutdown(connection.socket, SHUT_RDWR);
        }
    }
    // Joins the connection threads, so it must run without the mutex, which each of them needs to
    // finish. The acceptor has ended by now and adds no more.
    _connections.clear();
}

void Listener::Accept(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        const int socket = accept4(_protocol->Socket(), nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) {
            // Out of descriptors: let some connection end.
            if (errno == EMFILE || errno == ENFILE)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        const std::scoped_lock lock(_mutex);
        // Removing an entry joins its thread, which is brief: the socket turns negative in the
        // thread's last step, under this same mutex.
        _connections.remove_if([](const Connection& connection) { return connection.socket < 0; });
        // The thread keeps a reference to its entry, which a list leaves in place as others come
        // and go.
        Connection& connection = _connections.emplace_back(Connection{socket});
        connection.thread = std::jthread([this, &connection] { Serve(connection); });
    }
}

void Listener::Serve(Connection& connection) {
    try {
        // An exception that escaped the thread would end the whole process.
        _protocol->Exchange(connection.socket);
    } catch (const std::exception& error) {
        fmt::print(stderr, "local server: {}\n", error.what());
    }
    // Closing and marking happen under one lock, so the destructor cannot shut down a number the
    // system has already given to another socket.
    const std::scoped_lock lock(_mutex);
    close(std::exchange(connection.socket, -1));
}

}  // namespace qv::backend
