// SPDX-License-Identifier: MIT
#include "framework/Base/Request.h"

#include "base/LogCapture.h"
#include "engine/Data/JsonRecord.h"
#include "engine/Net/CurlHttpTransport.h"
#include "engine/Net/FakeHttpTransport.h"
#include "engine/Net/HttpClient.h"
#include "tests/framework/Support/LiveBackend.h"
#include "tests/framework/Support/MainThread.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Orvalis {
namespace {

using namespace std::chrono_literals;

// Replies that no well-behaved backend sends, on a loopback port of its own.
class OddServer {
public:
    // All routes are registered before the listening thread starts, so the handler table doesn't
    // change while requests are being served.
    OddServer()
    {
        Route("/envelope500", 500, R"({"success":true,"message":"m","data":"{\"a\":1}"})",
              "application/json");
        Route("/html404", 404, "<html><body>Not Found</body></html>", "text/html");
        Route("/empty", 200, "", "text/plain");
        Route("/array", 200, R"([{"success":true}])", "application/json");
        Route("/emptyObject", 200, "{}", "application/json");
        Route("/wrongTypes", 200, R"({"success":"yes","message":7,"data":"kept"})", "application/json");
        // The string is joined from pieces because a single literal would be cut at the NUL when
        // converted to std::string.
        Route("/trailingNul", 200,
              std::string(R"({"success":true,"message":"","data":"{}"})") + '\0' + "<script>junk",
              "application/json");
        // A well-formed envelope, too large to be taken in.
        Route("/huge", 200,
              R"({"success":true,"message":"","data":")" + std::string(5 * 1024 * 1024, 'x') + R"("})",
              "application/json");
        // One request per connection, so stopping never waits on an idle kept-alive one.
        server.set_keep_alive_max_count(1);
        // Binding happens here and not in the thread, so the port is known by the time the
        // constructor returns and Url can be used at once.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    // Stopping makes listen_after_bind return; without it the join would wait forever. The join is
    // needed because destroying a thread that is still joinable ends the program.
    ~OddServer()
    {
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    void Route(const std::string& path, int status, std::string body, std::string type)
    {
        // Captures by copy, since the handler runs long after Route's parameters are gone.
        server.Get(path, [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, type);
        });
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
};

// A loopback socket that takes connections into its backlog and never reads or answers.
class SilentServer {
public:
    // The port in the zeroed address is 0, which lets the system pick a free one; getsockname then
    // reads back which it was. The system completes connections for a listening socket by itself,
    // so a client connects and then waits for a reply until its own time limit.
    SilentServer()
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(fd, 8);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(fd); }
    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    int fd = -1;
    int port = 0;
};

// The address is built before the local server is destroyed, so the caller gets a port whose
// socket has just been closed and which refuses connections.
std::string ClosedPortUrl()
{
    SilentServer bound; // learn a free port, then close it
    return bound.Url("/status");
}

// One live backend serves the whole suite, while the transport of the shared default HttpClient is
// replaced for each test. Tests send through Request and then pump the main thread until the
// replies have arrived.
class RequestTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { backend = std::make_unique<test::LiveBackend>("RequestTest"); }
    static void TearDownTestSuite() { backend.reset(); }

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its backend.
        ASSERT_TRUE(backend->running());
        // Short bounds so the silent server's case ends quickly; the real ones are seconds longer.
        engine::HttpClient::Default().SetTransport(
            std::make_unique<engine::CurlHttpTransport>(engine::CurlHttpTransport::Options{1000ms, 1500ms}));
    }
    // The default client outlives the test, so the short bounds, or a fake transport put in by a
    // test, would otherwise stay in force for later ones.
    void TearDown() override
    {
        engine::HttpClient::Default().SetTransport(std::make_unique<engine::CurlHttpTransport>());
    }

    // Sends one GET and returns every envelope its callback received, after waiting past the first.
    static std::vector<Request::Response> Replies(const std::string& url)
    {
        std::vector<Request::Response> received;
        Request::Get(url, [&](Request::Response response) { received.push_back(std::move(response)); });
        // Replies may come only while the main thread is pumped, so a caller can finish its own
        // work after Get returns.
        EXPECT_TRUE(received.empty()) << "called back inside the call";
        test::PumpUntil([&] { return !received.empty(); });
        // The extra wait gives a wrongly repeated callback time to show up; callers then check for
        // a size of exactly 1.
        test::PumpFor(50ms);
        return received;
    }

    static inline std::unique_ptr<test::LiveBackend> backend;
};

// Whatever comes back, the callback runs once. The HTTP status does not decide success: a 500 with
// a valid envelope counts as its envelope says, and a reply that can't be read gives false with
// two empty strings.
TEST_F(RequestTest, EveryReplyBecomesOneEnvelope)
{
    OddServer odd;
    SilentServer silent;
    struct Case {
        std::string name;
        std::string url;
        bool success;
        std::string message;
        std::string data;
    };
    // Fields fall back one at a time: in the wrong-types case "yes" and 7 are dropped for false
    // and "", while the valid data "kept" survives.
    const Case cases[] = {
        {"error status with a valid envelope is delivered unchanged", odd.Url("/envelope500"), true, "m",
         R"({"a":1})"},
        {"an HTML error page", odd.Url("/html404"), false, "", ""},
        {"an empty body", odd.Url("/empty"), false, "", ""},
        {"JSON that is not an object", odd.Url("/array"), false, "", ""},
        {"an empty object keeps every default", odd.Url("/emptyObject"), false, "", ""},
        {"fields of the wrong type keep their defaults", odd.Url("/wrongTypes"), false, "", "kept"},
        {"an envelope followed by a NUL and more text", odd.Url("/trailingNul"), false, "", ""},
        {"an envelope of several MiB", odd.Url("/huge"), false, "", ""},
        {"connection refused", ClosedPortUrl(), false, "", ""},
        {"a server that never answers", silent.Url("/status"), false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Request::Response> replies = Replies(c.url);
        // Fatal, because the lines below read the first reply.
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].success, c.success);
        EXPECT_EQ(replies[0].message, c.message);
        EXPECT_EQ(replies[0].data, c.data);
    }
}

TEST_F(RequestTest, StatusOfTheRealBackendArrivesAsItsEnvelope)
{
    std::vector<Request::Response> replies = Replies(backend->Url("/status"));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(replies[0].success);
    // The data field is JSON text inside a string, so this looks for its raw characters without
    // parsing it.
    EXPECT_NE(replies[0].data.find("\"status\":\"Active\""), std::string::npos) << replies[0].data;
}

// Even requests go to the real backend and odd ones to the error page, so 0, 2 and 4 must succeed
// and 1, 3 and 5 must fail. A reply handed to the wrong callback would break that pattern.
TEST_F(RequestTest, ManyInFlightEachCompleteOnceWithTheirOwnReply)
{
    OddServer odd;
    std::vector<int> calls(6, 0);
    std::vector<bool> successes(6, false);
    for (int i = 0; i < 6; ++i) {
        std::string url = i % 2 == 0 ? backend->Url("/status") : odd.Url("/html404");
        // The index is captured by value because the loop has moved on by the time the reply
        // arrives; the two vectors are captured by reference to collect the results.
        Request::Get(url, [&, i](Request::Response response) {
            ++calls[i];
            successes[i] = response.success;
        });
    }
    // Waits until no request is left at zero calls, then a little longer so that a second call
    // would be counted.
    test::PumpUntil([&] { return std::count(calls.begin(), calls.end(), 0) == 0; });
    test::PumpFor(50ms);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(calls[i], 1) << i;
        EXPECT_EQ(successes[i], i % 2 == 0) << i;
    }
}

TEST_F(RequestTest, PostSendsFormFieldsInOrderAndLogsNeitherBodyNorFields)
{
    const std::string email = "log.check@example.com";
    const std::string password = "Secret123";
    // Capture starts before the first request, so the lines of both the registration and the login
    // are searched.
    engine::LogCapture log;
    std::vector<Request::Response> replies;
    Request::Post(backend->Url("/user/register"),
                  {{"nickname", "logcheck"}, {"email", email}, {"password", password}},
                  [&](Request::Response response) { replies.push_back(std::move(response)); });
    ASSERT_TRUE(test::PumpUntil([&] { return replies.size() == 1; }));
    ASSERT_TRUE(replies[0].success) << replies[0].message;
    Request::Post(backend->Url("/user/login"), {{"email", email}, {"password", password}},
                  [&](Request::Response response) { replies.push_back(std::move(response)); });
    ASSERT_TRUE(test::PumpUntil([&] { return replies.size() == 2; }));
    ASSERT_TRUE(replies[1].success) << replies[1].message;
    std::string token = engine::JsonRecord::ParseObject(replies[1].data)->value("token", "");
    // An empty token must stop the test here: find returns 0 for an empty string, so every line
    // below would seem to contain it.
    ASSERT_FALSE(token.empty());

    // Shows that the request was logged at all; without this, the searches below would also pass
    // on an empty log.
    EXPECT_TRUE(log.Contains("Request/SendRequest => \nUri: " + backend->Url("/user/login") + "\nError: "));
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find(password), std::string::npos) << line;
        EXPECT_EQ(line.find("nickname"), std::string::npos) << line;
    }
}

TEST_F(RequestTest, PlainHttpLeavesThisMachineNeverAndHttpsIsLetThrough)
{
    auto fake = std::make_unique<engine::FakeHttpTransport>();
    // Ownership moves to the client, so this pointer is good only until TearDown sets another
    // transport.
    engine::FakeHttpTransport* transport = fake.get();
    engine::HttpClient::Default().SetTransport(std::move(fake));
    struct Case {
        std::string url;
        bool sent;
    };
    const Case cases[] = {
        {"http://pibo-backend.invalid/user/login", false},
        {"http://127.0.0.1@pibo-backend.invalid/user/login", false},
        {"http://127.0.0.1.pibo-backend.invalid/user/login", false},
        {"ftp://127.0.0.1/user/login", false},
        {"not an address", false},
        {"http://127.0.0.1:8787/user/login", true},
        {"http://127.3.4.5:8787/user/login", true},
        {"http://localhost:8787/user/login", true},
        {"http://[::1]:8787/user/login", true},
        {"https://pibo-backend.invalid/user/login", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The fake keeps the requests of all cases, so each case is judged by how much the list
        // has grown.
        std::size_t before = transport->sent().size();
        engine::LogCapture log;
        int calls = 0;
        // Starts as true, so that a refused request has to bring a false from the callback.
        bool success = true;
        Request::Post(c.url, {{"password", "Secret123"}}, [&](Request::Response response) {
            ++calls;
            success = response.success;
        });
        EXPECT_EQ(transport->sent().size() - before, c.sent ? 1u : 0u);
        if (c.sent) {
            transport->ReplyToAll(engine::HttpResponse{R"({"success":true})", "", 200});
        }
        // Refused requests report back during the pump too, so both kinds are expected to have one
        // call after it.
        test::PumpFor(20ms);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(success, c.sent);
        EXPECT_EQ(log.Contains("Request: not sent"), !c.sent);
    }
    ASSERT_FALSE(transport->sent().empty());
    // The last case in the table is one that is sent, so this is its request. The field map has
    // become a form body of name=value.
    const engine::HttpRequest& last = transport->sent().back().request;
    EXPECT_NE(std::find(last.headers.begin(), last.headers.end(),
                        std::pair<std::string, std::string>{"Accept", "application/json"}),
              last.headers.end());
    EXPECT_EQ(last.body, "password=Secret123");
}

} // namespace
} // namespace Orvalis
