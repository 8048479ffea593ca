// SPDX-License-Identifier: MIT
#include "BackendTest.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace backend::test {
namespace {

// Starts the server with a chosen version and with the state "Inactive", so the status test sees
// values that must have come from the arguments. The other tests here run under the same arguments
// and so also show that requests are still answered in that state.
class RequestShape : public BackendTest {
protected:
    std::vector<std::string> ServerArguments() const override
    {
        return {"--server-version", "1.3.0", "--status", "Inactive"};
    }
};

TEST_F(RequestShape, StatusCarriesTheConfiguredVersionAndState)
{
    Reply status = server->Get("/status");
    ASSERT_TRUE(status.success);
    EXPECT_EQ(status.httpStatus, 200);
    // Compared as text, so the order of the fields and the lack of spaces are checked as well.
    EXPECT_EQ(status.data, R"({"version":"1.3.0","status":"Inactive"})");
}

TEST_F(RequestShape, EveryBadRequestIsARefusalEnvelopeWithHttp200)
{
    // The form with a charset is the one case meant to succeed, and it needs this account to log
    // in to.
    Register("tom@example.com");
    const std::string form = "application/x-www-form-urlencoded";
    // A refusal is matched by its message key; an empty message means the request is accepted. The
    // first field only labels a failed check.
    struct Case {
        std::string what;
        std::string path;
        std::string body;
        std::string type;
        std::string message;
    };
    // Several login cases carry the right email and password, so only the shape of the request can
    // be what is refused. In "tom%4@" the escape has one hex digit instead of two, and the byte
    // %FF never occurs in UTF-8. The oversize body is 5 * 1024 * 1024 + 5 = 5242885 bytes.
    const std::vector<Case> cases{
        {"unknown path", "/user/nothing", "a=1", form, "error_request"},
        {"status is GET only", "/status", "", form, "error_request"},
        {"fields as JSON", "/user/login", R"({"email":"tom@example.com","password":"Secret123"})",
         "application/json", "error_request"},
        {"broken escape", "/user/login", "email=tom%4@example.com&password=Secret123", form, "error_request"},
        {"repeated field", "/user/login", "email=tom%40example.com&email=x&password=Secret123", form,
         "error_request"},
        {"not UTF-8", "/user/register", "nickname=Tom&email=t%FFm%40example.com&password=Secret123", form,
         "error_request"},
        {"empty body", "/user/login", "", form, "error_request"},
        {"empty field", "/user/login", "email=&password=Secret123", form, "error_request"},
        {"oversize field", "/user/login", "email=" + std::string(2000, 'a') + "&password=Secret123", form,
         "error_request"},
        {"oversize body", "/storage/save", "data=" + std::string(5 * 1024 * 1024, 'a'), form,
         "error_request"},
        {"form with charset", "/user/login", "email=tom%40example.com&password=Secret123",
         form + "; charset=UTF-8", ""},
        {"multipart form", "/user/login",
         "--B\r\nContent-Disposition: form-data; name=\"email\"\r\n\r\ntom@example.com\r\n--B--\r\n",
         "multipart/form-data; boundary=B", "error_request"},
    };
    for (const Case& c : cases) {
        // Sent raw, since a helper that encodes fields could not produce these bodies. The checks
        // do not stop the loop, so one run shows every failing case.
        Reply reply = server->PostRaw(c.path, c.body, c.type);
        EXPECT_EQ(reply.httpStatus, 200) << c.what;
        EXPECT_TRUE(reply.isEnvelope) << c.what;
        EXPECT_EQ(reply.message, c.message) << c.what;
    }
    // The table is only ever posted, so a GET on a POST path needs a client of its own.
    httplib::Client client("127.0.0.1", server->port());
    auto wrongMethod = client.Get("/user/login");
    ASSERT_TRUE(wrongMethod);
    EXPECT_EQ(wrongMethod->status, 200);
    EXPECT_EQ(nlohmann::json::parse(wrongMethod->body)["message"], "error_request");

    EXPECT_TRUE(server->Get("/status").success) << "the server survives all of the above";
    // A client's mistake is no fault of the server's: nothing above is logged as an error.
    server->Stop();
    // Read after the stop, so the log is complete and no longer being written.
    std::ifstream in(server->logFile());
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

TEST_F(RequestShape, LogNeverHoldsPasswordsOrTokens)
{
    // A password used nowhere else in this test, so finding it in the log can only mean that it
    // was written there.
    std::string token = ActiveAccount("uma@example.com", "Hidden123");
    // A failed login takes the refusal path, where a rejected password might be logged; the save
    // after it sends the token as a field.
    server->Post("/user/login", {{"email", "uma@example.com"}, {"password", "Wrong9999"}});
    server->Post("/storage/save", {{"token", token}, {"name", "Game"}, {"type", "GameData"}, {"data", "{}"}});
    server->Stop();
    std::ifstream in(server->logFile());
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty or missing log would pass every search below without proving anything.
    EXPECT_FALSE(log.empty());
    for (const std::string& secret : {std::string("Hidden123"), std::string("Wrong9999"), token}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
}

} // namespace
} // namespace backend::test
