/*
 * Sends real requests over loopback to an httplib server and checks what the client reports:
 * answers, the reasons for having none, cancelling, and what the journal shows. The server echoes
 * a request's body and sums up its verb and headers in X-Seen, while /silent holds its answer back
 * until the fixture is destroyed. Callbacks append to answers when frames run, so tests send, run
 * frames and then look at the list.
 */
#include "platform/http/http_client.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <future>

#include "engine/routine/routine.h"
#include "platform/journal.h"
#include "platform/reachability.h"
#include "support/platform_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

// Runs an HTTP server on loopback for as long as it exists.
class Serving {
public:
    // The port is bound before the thread starts, so Url is valid as soon as the constructor
    // returns, and the wait makes sure that the server is already running.
    explicit Serving(httplib::Server& server) : _server(server), _port(server.bind_to_any_port("127.0.0.1")) {
        _thread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Has to come before the thread member is destroyed, since its join waits for
    // listen_after_bind to return.
    ~Serving() { _server.stop(); }

    std::string Url(std::string_view path, std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}/{}", scheme, _port, path);
    }

private:
    httplib::Server& _server;
    int _port;
    std::jthread _thread;
};

class HttpClientTest : public test::PlatformTest {
protected:
    HttpClientTest() {
        const auto echo = [this](const httplib::Request& request, httplib::Response& response) {
            ++heard;
            response.status = 201;
            response.set_header(
                "X-Seen", fmt::format("{}|{}|{}", request.method, request.get_header_value("Content-Type"),
                                      request.get_header_value("Authorization")));
            response.set_content(request.body, "text/plain");
        };
        server.Get("/echo", echo).Post("/echo", echo).Patch("/echo", echo);
        // The shared future lets several silent requests wait for the one promise.
        server.Get("/silent", [released = release.get_future().share()](auto&, auto&) { released.wait(); });
        serving.emplace(server);
    }
    // Runs before the members are destroyed. Serving's destructor joins the server's thread, which
    // would never finish while a handler still waited for this promise.
    ~HttpClientTest() override { release.set_value(); }

    HttpClient& Http() { return platform->GetHttp(); }
    // Without an owner the request belongs to the fixture, which lives through the whole test; a
    // shorter-lived owner shows what happens to its callback.
    HttpRequestId Send(HttpRequest request, const Object* owner = nullptr) {
        return Http().Send(owner ? *owner : *this, std::move(request),
                           [this](HttpResponse response) { answers.push_back(std::move(response)); });
    }
    // The answer must not arrive inside Send but within the one frame that follows; at(0) throws
    // if it did not come.
    HttpResponse Exchange(HttpRequest request) {
        answers.clear();
        Send(std::move(request));
        EXPECT_TRUE(answers.empty());
        RunFrames();
        return answers.at(0);
    }
    Routine FetchEcho() { answers.push_back(co_await Http().Fetch({.url = serving->Url("echo")})); }

    // Atomic because the handlers count on the server's threads while the test reads and resets
    // it.
    std::atomic<int> heard = 0;
    std::promise<void> release;
    httplib::Server server;
    std::optional<Serving> serving;
    std::vector<HttpResponse> answers;
};

TEST_F(HttpClientTest, CarriesTheVerbHeadersAndBodyBothWays) {
    // The explicit length keeps the zero byte and the brace after it; a plain C string would end
    // after five characters.
    const std::string body("{\"a\":\0}", 7);
    const HttpResponse patched =
        Exchange({"PATCH",
                  serving->Url("echo"),
                  {{"Content-Type", "application/json"}, {"Authorization", "Bearer t"}},
                  body});
    EXPECT_EQ(patched.status, 201);
    EXPECT_EQ(patched.body, body);
    EXPECT_EQ(patched.Header("x-seen"), "PATCH|application/json|Bearer t");

    // httplib serves HEAD with its GET handlers, so /echo covers it too. The empty fields show
    // that the client adds no Content-Type of its own, not even to a POST.
    for (const std::string method : {"GET", "HEAD", "POST"}) {
        EXPECT_EQ(Exchange({method, serving->Url("echo")}).Header("X-Seen"), method + "||");
    }
    // A 404 is still an answer: there is no error, yet it does not count as success.
    const HttpResponse missing = Exchange({.url = serving->Url("nothing")});
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, HttpError::None);
    EXPECT_FALSE(missing.IsSuccess());
}

TEST_F(HttpClientTest, TellsWhyThereWasNoAnswer) {
    // The header case would add a second header line if its value were sent as it is. In the last
    // case the echo returns five bytes, one more than the four allowed.
    const std::pair<HttpRequest, HttpError> cases[] = {
        {{.url = "http://127.0.0.1:1/"}, HttpError::Connection},
        {{.url = "file:///etc/passwd"}, HttpError::BadRequest},
        {{.url = serving->Url("echo"), .headers = {{"A", "b\r\nC: d"}}}, HttpError::BadRequest},
        {{.url = serving->Url("silent"), .timeoutSeconds = 0.02}, HttpError::TimedOut},
        {{.method = "POST", .url = serving->Url("echo"), .body = "12345", .maxAnswerBytes = 4},
         HttpError::TooLarge},
    };
    for (const auto& [request, error] : cases) {
        const HttpResponse response = Exchange(request);
        EXPECT_EQ(NameOf(response.error), NameOf(error)) << request.url;
        EXPECT_EQ(response.status, 0);
    }
    // Earlier cases did reach the echo, so the count starts afresh to show that a request made
    // while unreachable is not sent at all.
    heard = 0;
    platform->GetReachability().SetEnabled(false);
    EXPECT_EQ(Exchange({.url = serving->Url("echo")}).error, HttpError::Unreachable);
    EXPECT_EQ(heard, 0);
}

TEST_F(HttpClientTest, RefusesACertificateThatNobodyVouchesFor) {
    // Makes a certificate signed with its own key, its issuer being its own subject. The validity
    // runs from an hour ago to an hour ahead, so the refusal cannot be put down to its dates.
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    // Needs no routes, because the client has to give up during the handshake, before it sends a
    // request.
    httplib::SSLServer impostor(certificate.get(), key.get());
    const Serving secure(impostor);
    EXPECT_EQ(NameOf(Exchange({.url = secure.Url("", "https")}).error), "Certificate");
}

TEST_F(HttpClientTest, ACancelledRequestAnswersOnceAndAnOrphanedOneNever) {
    const HttpRequestId id = Send({.url = serving->Url("echo")});
    engine->GetMainQueue().WaitForTickets();
    // No frame has run since Send, so the callback is still owed. The first cancel settles it as
    // Cancelled and the second adds nothing.
    Http().Cancel(id);
    Http().Cancel(id);
    {
        // Gone at the end of the block, before a frame could deliver the answer, so the callback
        // is dropped.
        const Object owner;
        Send({.url = serving->Url("echo")}, &owner);
    }
    // Stopping the routine leaves its fetch without a receiver; the one started next is left alone
    // and supplies the 201.
    StartRoutineOn(*this, FetchEcho()).Stop();
    StartRoutineOn(*this, FetchEcho());
    RunFrames(3);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].error, HttpError::Cancelled);
    EXPECT_EQ(answers[1].status, 201);
    // The orphaned and the stopped request must leave the client's count too, though nobody heard
    // from them.
    EXPECT_EQ(Http().PendingCount(), 0);
}

TEST_F(HttpClientTest, InAPlayersRunASilentServerHoldsUpNeitherOtherRequestsNorQuitting) {
    Quit();
    // With isRepeatable off an answer may take more than one frame, which is why the test loops
    // below instead of calling Exchange.
    engine.emplace(EngineOptions{.clock = &clock, .isRepeatable = false});
    platform.emplace(options);
    const HttpRequestId silent = Send({.url = serving->Url("silent")});
    Send({.url = serving->Url("echo")});
    while (answers.empty()) RunFrames();
    EXPECT_EQ(answers[0].status, 201);

    Http().Cancel(silent);
    engine->GetMainQueue().WaitForTickets();
    // Still open when Quit is called. The server will not answer it before the fixture's
    // destructor, so a Quit that waited for it would be held up, and its callback adds no third
    // answer.
    Send({.url = serving->Url("silent")});
    RunFrames();
    Quit();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].error, HttpError::Cancelled);
}

TEST_F(HttpClientTest, TheJournalShowsNoSecrets) {
    Exchange({"POST",
              serving->Url("echo?count=5&auth=hush"),
              {{"x-api-key", "hush"}, {"Authorization", "hush"}},
              R"({"login":"ann","Password":"hush","data":[{"accessToken":"hush"}]})"});
    // Not JSON, so there are no keys to mask by, and the journal gives its size instead:
    // "password=hush" is 13 bytes.
    Exchange({"POST", serving->Url("echo"), {}, "password=hush"});
    const auto entries = platform->GetJournal().Take(Journal::kHttp);
    ASSERT_EQ(entries.size(), 2u);
    // The entry is named by path and query without the host, and the query masks auth but keeps
    // count.
    EXPECT_EQ(entries[0].name, "echo?count=5&auth=***");
    // Values are masked by the name of their key, whatever its case and however deep it lies,
    // while the login stays readable. The response is the echoed body, so it must be masked in the
    // same way.
    const std::string masked = R"({"login":"ann","Password":"***","data":[{"accessToken":"***"}]})";
    EXPECT_THAT(
        entries[0].fields,
        ElementsAre(
            testing::Pair("body", JournalValue(masked)),
            testing::Pair("headers", JournalValue(JsonText{R"({"x-api-key":"***","Authorization":"***"})"})),
            testing::Pair("method", JournalValue("POST")), testing::Pair("response", JournalValue(masked)),
            testing::Pair("status", JournalValue(201))));
    EXPECT_EQ(entries[1].fields.at("body"), JournalValue("<13 bytes>"));
}

}  // namespace
}  // namespace qv
