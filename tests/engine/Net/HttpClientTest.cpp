// SPDX-License-Identifier: MIT
#include "engine/Net/HttpClient.h"

#include "engine/Net/CurlHttpTransport.h"
#include "engine/Net/FakeHttpTransport.h"
#include "engine/Net/FormEncoding.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <condition_variable>
#include <map>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

// A real HTTP server on a free loopback port, for the life of a test.
class TestServer {
public:
    // The routes are in place and the port is bound before the thread starts, so Url gives a
    // usable address as soon as the constructor returns.
    TestServer()
    {
        server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("n=" + request.get_param_value("n") +
                                     " accept=" + request.get_header_value("Accept"),
                                 "text/plain");
        });
        // Sends back the content type, a newline and the untouched body, so a test can split at
        // the first newline.
        server.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type") + "\n" + request.body,
                                 "text/plain");
        });
        // The body claims success while the status says 500, which shows whether the client mixes
        // the two up.
        server.Get("/error", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content(R"({"success":true,"message":"","data":""})", "application/json");
        });
        // n bytes, with their length announced up front or (chunked=1) without it, as a stream.
        server.Get("/big", [](const httplib::Request& request, httplib::Response& response) {
            std::size_t size = std::stoul(request.get_param_value("n"));
            if (request.get_param_value("chunked") != "1") {
                response.set_content(std::string(size, 'x'), "text/plain");
                return;
            }
            response.set_chunked_content_provider(
                "text/plain", [size](std::size_t offset, httplib::DataSink& sink) {
                    // Called repeatedly with a growing offset until everything is out. 262145
                    // bytes go out as four pieces of 64 KiB and one of a single byte.
                    if (offset >= size) {
                        sink.done();
                        return true;
                    }
                    std::string piece(std::min<std::size_t>(64 * 1024, size - offset), 'x');
                    return sink.write(piece.data(), piece.size());
                });
        });
        // Never answers while the test runs.
        server.Get("/hang", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex);
            // The predicate covers a release that came before the wait began, and the 30 s cap
            // keeps the handler from blocking forever.
            released.wait_for(lock, 30s, [this] { return release; });
            response.set_content("late", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    // Handlers are released before the server is stopped and joined; otherwise one still waiting
    // in /hang could hold up the join for the rest of its 30 s. The inner scope gives the mutex
    // back before the notify, so a woken handler can take it at once.
    ~TestServer()
    {
        {
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable released;
    // Guarded by mutex; written by the destructor and read by the waiting handler.
    bool release = false;
};

// A loopback port that nothing listens on: bound once to learn a free number, then closed.
int ClosedPort()
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port in the zeroed address is 0, which asks the system to pick a free one; getsockname
    // then reads back which it was. There is no call to listen, so the socket takes no connections
    // even while open.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    // The port is stored in network byte order.
    return ntohs(address.sin_port);
}

// Callbacks run inside Poll, so the test thread has to keep polling for a reply to show up.
// Returns silently when the limit passes, which is why callers check their condition again
// afterwards. If the condition already holds, no poll is made.
template <typename Predicate>
void PollUntil(HttpClient& client, Predicate done, std::chrono::milliseconds limit = 10s)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
}

// Both limits are far below the 10 s that PollUntil waits by default, so a silent server is given
// up on well before the test is.
HttpClient ShortTimeoutClient()
{
    return HttpClient(std::make_unique<CurlHttpTransport>(CurlHttpTransport::Options{300ms, 600ms}));
}

TEST(HttpClient, GetDeliversBodyAndStatusAndSendsHeaders)
{
    TestServer server;
    HttpClient client;
    std::optional<HttpResponse> reply;
    client.Get(server.Url("/echo?n=7"), {{"Accept", "application/json"}}, [&](HttpResponse r) { reply = r; });
    EXPECT_FALSE(reply) << "completion must wait for a poll";
    PollUntil(client, [&] { return reply.has_value(); });
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->transportOk()) << reply->error;
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, "n=7 accept=application/json");
}

TEST(HttpClient, PostFormSendsTheFieldsEncodedInOrder)
{
    TestServer server;
    HttpClient client;
    FormFields fields = {{"token", "t&k=1"}, {"name", "Game"}, {"data", R"({"a":"ñ b+%"})"}};
    std::optional<HttpResponse> reply;
    client.PostForm(server.Url("/form"), fields, {{"Accept", "application/json"}},
                    [&](HttpResponse r) { reply = r; });
    PollUntil(client, [&] { return reply.has_value(); });
    ASSERT_TRUE(reply && reply->transportOk());
    // The first line is the content type; what follows is the form exactly as it was sent.
    std::size_t split = reply->body.find('\n');
    EXPECT_EQ(reply->body.substr(0, split), "application/x-www-form-urlencoded");
    Result<FormFields> received = FormEncoding::Decode(reply->body.substr(split + 1));
    ASSERT_TRUE(received.ok());
    EXPECT_EQ(received.value(), fields);
}

TEST(HttpClient, ManyRequestsInFlightEachGetTheirOwnReplyOnce)
{
    TestServer server;
    HttpClient client;
    // More than the test server's listen backlog: some connections get in only on a SYN retry.
    constexpr int count = 12;
    std::map<int, std::vector<std::string>> replies;
    for (int i = 0; i < count; ++i) {
        // The index is captured by value, as the loop variable has moved on by the time a reply
        // comes. A list for each index shows a repeated reply, which a single slot would hide.
        client.Get(server.Url("/echo?n=" + std::to_string(i)), {},
                   [&, i](HttpResponse r) { replies[i].push_back(r.body); });
    }
    // Counted before any poll, so all twelve are still open.
    EXPECT_EQ(client.inFlight(), static_cast<std::size_t>(count));
    PollUntil(client, [&] { return client.inFlight() == 0; });
    // One more poll gives a duplicate the chance to arrive before the counts are checked.
    client.Poll();
    ASSERT_EQ(replies.size(), static_cast<std::size_t>(count));
    for (const auto& [i, bodies] : replies) {
        ASSERT_EQ(bodies.size(), 1u) << i;
        EXPECT_EQ(bodies[0], "n=" + std::to_string(i) + " accept=*/*");
    }
}

TEST(HttpClient, ClosedPortAndSilentServerEachFailExactlyOnce)
{
    TestServer server;
    struct Case {
        const char* what;
        std::string url;
    };
    for (const Case& c : {Case{"closed port", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/echo"},
                          Case{"server that never answers", server.Url("/hang")}}) {
        HttpClient client = ShortTimeoutClient();
        std::vector<HttpResponse> replies;
        client.Get(c.url, {}, [&](HttpResponse r) { replies.push_back(r); });
        PollUntil(client, [&] { return !replies.empty(); });
        // The condition is never true, so this polls for the full 700 ms, longer than either of
        // the client's limits.
        PollUntil(
            client, [] { return false; }, 700ms); // anything more would arrive now
        ASSERT_EQ(replies.size(), 1u) << c.what;
        EXPECT_FALSE(replies[0].transportOk()) << c.what;
        // No status line was received, which is reported as 0.
        EXPECT_EQ(replies[0].status, 0) << c.what;
        EXPECT_EQ(client.inFlight(), 0u) << c.what;
    }
}

TEST(HttpClient, RepliesPastTheSizeLimitFailWithoutTheirBody)
{
    TestServer server;
    constexpr std::size_t limit = 256 * 1024;
    struct Case {
        const char* what;
        std::size_t limit;
        std::string path;
        bool arrives;
    };
    // Derived from the default options, so the case follows along if the default changes.
    const std::string defaultLimitPlusOne = std::to_string(CurlHttpTransport::Options{}.maxReplyBytes + 1);
    for (const Case& c :
         {Case{"announced length past the limit", limit, "/big?n=" + std::to_string(limit + 1), false},
          Case{"stream past the limit", limit, "/big?chunked=1&n=" + std::to_string(limit + 1), false},
          Case{"exactly the limit", limit, "/big?chunked=1&n=" + std::to_string(limit), true},
          Case{"stream past the default limit", CurlHttpTransport::Options{}.maxReplyBytes,
               "/big?chunked=1&n=" + defaultLimitPlusOne, false}}) {
        // The limit is inclusive: 262144 bytes arrive and 262145 fail. A stream announces no
        // length, so its size shows only as the bytes come in.
        CurlHttpTransport::Options options;
        options.maxReplyBytes = c.limit;
        HttpClient client(std::make_unique<CurlHttpTransport>(options));
        std::vector<HttpResponse> replies;
        client.Get(server.Url(c.path), {}, [&](HttpResponse r) { replies.push_back(std::move(r)); });
        PollUntil(client, [&] { return !replies.empty(); });
        ASSERT_EQ(replies.size(), 1u) << c.what;
        EXPECT_EQ(replies[0].transportOk(), c.arrives) << c.what << ": " << replies[0].error;
        // A refused reply has an empty body, even where part of the stream had already been
        // received.
        EXPECT_EQ(replies[0].body.size(), c.arrives ? c.limit : 0) << c.what;
    }
}

TEST(HttpClient, AnErrorStatusWithABodyIsAReplyNotATransportFailure)
{
    TestServer server;
    HttpClient client;
    std::optional<HttpResponse> reply;
    client.Get(server.Url("/error"), {}, [&](HttpResponse r) { reply = r; });
    PollUntil(client, [&] { return reply.has_value(); });
    ASSERT_TRUE(reply);
    // The exchange itself worked, so the 500 and its body reach the caller unchanged.
    EXPECT_TRUE(reply->transportOk()) << reply->error;
    EXPECT_EQ(reply->status, 500);
    EXPECT_EQ(reply->body, R"({"success":true,"message":"","data":""})");
}

TEST(HttpClient, RefusedRequestsFailOnALaterPollAndNeverLeave)
{
    HttpClient client;
    struct Case {
        const char* what;
        std::string url;
        HttpHeaders headers;
    };
    // Each row is wrong in one way: a scheme that is not HTTP, a line break inside a header value,
    // and a colon inside a header name.
    for (const Case& c : {Case{"other scheme", "file:///etc/passwd", {}},
                          Case{"header injection", "http://127.0.0.1:1/", {{"Accept", "a\r\nX-Injected: 1"}}},
                          Case{"malformed header name", "http://127.0.0.1:1/", {{"Bad: name", "v"}}}}) {
        std::vector<HttpResponse> replies;
        client.Get(c.url, c.headers, [&](HttpResponse r) { replies.push_back(r); });
        // The refusal must not call back from inside Get; it arrives through Poll like any other
        // reply.
        EXPECT_TRUE(replies.empty()) << c.what;
        PollUntil(client, [&] { return !replies.empty(); });
        ASSERT_EQ(replies.size(), 1u) << c.what;
        EXPECT_FALSE(replies[0].transportOk()) << c.what;
        EXPECT_TRUE(replies[0].body.empty()) << c.what;
    }
}

TEST(HttpClient, FakeTransportRecordsRequestsAndRepliesOnPoll)
{
    auto fake = std::make_unique<FakeHttpTransport>();
    // Taken before the move, since the client owns the transport from then on. The pointer stays
    // usable as long as the client lives.
    FakeHttpTransport* transport = fake.get();
    HttpClient client(std::move(fake));
    int calls = 0;
    client.PostForm("http://backend/login", {{"email", "a@b.c"}, {"password", "p w"}},
                    {{"Accept", "application/json"}}, [&](HttpResponse r) {
                        ++calls;
                        EXPECT_EQ(r.body, "{}");
                    });
    // The request is recorded when it is sent, with no poll needed.
    ASSERT_EQ(transport->sent().size(), 1u);
    const HttpRequest& sent = transport->sent()[0].request;
    EXPECT_EQ(sent.method, HttpMethod::Post);
    // The @ turns into %40 and the space into a plus sign.
    EXPECT_EQ(sent.body, "email=a%40b.c&password=p+w");
    // The caller's header comes first and the form's content type is added after it; the
    // comparison depends on that order.
    EXPECT_EQ(sent.headers, (HttpHeaders{{"Accept", "application/json"},
                                         {"Content-Type", "application/x-www-form-urlencoded"}}));
    // Nothing has been answered yet, so this poll must not call back.
    client.Poll();
    EXPECT_EQ(calls, 0);
    transport->Reply(0, HttpResponse{"{}", "", 200});
    // A second answer to the same request. The callback also checks for the first body, so neither
    // a repeat nor a replacement would pass.
    transport->Reply(0, HttpResponse{"second", "", 200});
    client.Poll();
    client.Poll();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace engine
