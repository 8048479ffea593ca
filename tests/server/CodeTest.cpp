// SPDX-License-Identifier: MIT
#include "BackendTest.h"

#include <nlohmann/json.hpp>
#include <thread>

namespace backend::test {
namespace {

using Codes = BackendTest;

// Checks the life of mailed codes against a running server: their shape, the tries they allow,
// single use, replacement by a newer code, the tie to account and purpose, and expiry. Most tests
// take a token from ActiveAccount and a code from SendCode, spend the code on the nickname change
// built here, and tell refusals apart by the reply's message. The order of requests within a test
// matters, since a request can use up a try or the code itself.
Fields Nickname(const std::string& token, const std::string& code, const std::string& nickname = "Renamed")
{
    return {{"token", token}, {"code", code}, {"nickname", nickname}};
}

// Changes the first character only, so the result keeps the length of a real code yet is sure to
// differ from it: "ABC123" becomes "BBC123" and "XBC123" becomes "ABC123". The code must not be
// empty.
std::string OtherThan(const std::string& code)
{
    std::string other = code;
    other[0] = other[0] == 'A' ? 'B' : 'A';
    return other;
}

TEST_F(Codes, MailedCodeHasTheGameFieldShape)
{
    ActiveAccount("eva@example.com");
    // As many as one account may ask for in an hour, the activation code included.
    for (int i = 1; i < 10; ++i) {
        std::string code = SendCode("eva@example.com");
        ASSERT_EQ(code.size(), 6U);
        for (char c : code) {
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << code;
        }
    }
    // The last outbox line belongs to a code asked for after activation, which is why its purpose
    // is an account change.
    nlohmann::json mail = server->Mails().back();
    EXPECT_EQ(mail["to"], "eva@example.com");
    EXPECT_EQ(mail["purpose"], "account change");
}

TEST_F(Codes, WrongCodeUsesATryAndTheFifthMissEndsTheCode)
{
    std::string token = ActiveAccount("fay@example.com");
    std::string code = SendCode("fay@example.com");
    // The same wrong code is sent four times, so a repeated miss counts again.
    for (int miss = 1; miss <= 4; ++miss) {
        EXPECT_EQ(server->Post("/user/update/nickname", Nickname(token, OtherThan(code))).message,
                  "error_code_invalid");
    }
    // Two characters can never match a six-character code, yet they use the fifth try like any
    // other miss, and the message changes to say that the tries are spent.
    EXPECT_EQ(server->Post("/user/update/nickname", Nickname(token, "12")).message, "error_code_attempts");
    // Even the right code is now refused, with the same message as a wrong one.
    EXPECT_EQ(server->Post("/user/update/nickname", Nickname(token, code)).message, "error_code_invalid");
}

TEST_F(Codes, CodeIsUsedOnceAndTypedCaseDoesNotMatter)
{
    std::string token = ActiveAccount("gil@example.com");
    std::string code = SendCode("gil@example.com");
    std::string lower = code;
    for (char& c : lower) {
        // The cast matters because std::tolower is undefined for negative values other than EOF,
        // and char may be signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_TRUE(server->Post("/user/update/nickname", Nickname(token, lower)).success);
    EXPECT_EQ(server->Post("/user/update/nickname", Nickname(token, code, "Again")).message,
              "error_code_invalid");
    // A password change takes the code without a token, so this tries the spent code by a second
    // route.
    EXPECT_EQ(server->Post("/user/update/password", {{"code", code}, {"password", "Other1234"}}).message,
              "error_code_invalid");
}

TEST_F(Codes, NewCodeReplacesTheOldOne)
{
    std::string token = ActiveAccount("hal@example.com");
    std::string first = SendCode("hal@example.com");
    std::string second = SendCode("hal@example.com");
    // Two codes can come out equal by chance; the first would then be accepted and use up the
    // second.
    if (first != second) {
        EXPECT_EQ(server->Post("/user/update/nickname", Nickname(token, first)).message,
                  "error_code_invalid");
    }
    EXPECT_TRUE(server->Post("/user/update/nickname", Nickname(token, second)).success);
}

TEST_F(Codes, CodeIsBoundToItsAccountAndPurpose)
{
    std::string ivy = ActiveAccount("ivy@example.com");
    std::string jon = ActiveAccount("jon@example.com");
    std::string ivyCode = SendCode("ivy@example.com");
    EXPECT_EQ(server->Post("/user/update/nickname", Nickname(jon, ivyCode)).message, "error_code_invalid");
    EXPECT_EQ(server->Post("/user/delete", {{"token", jon}, {"code", ivyCode}}).message,
              "error_code_invalid");
    // Ivy's code still works, so the two refused requests with jon's token did not use it up.
    EXPECT_TRUE(server->Post("/user/update/nickname", Nickname(ivy, ivyCode)).success);

    // An account change code does not activate, and an activation code does not change an account.
    ASSERT_EQ(server->SetStatus("jon@example.com", "Unvalidated"), 0);
    std::string activation = SendCode("jon@example.com");
    // Jon is made active again so that his account's status cannot be the reason for the refusal
    // that follows.
    ASSERT_EQ(server->SetStatus("jon@example.com", "Active"), 0);
    EXPECT_EQ(server->Post("/user/update/nickname", Nickname(jon, activation)).message, "error_code_invalid");
    std::string change = SendCode("jon@example.com");
    EXPECT_EQ(server->Post("/user/activate", {{"token", jon}, {"code", change}}).message,
              "error_code_invalid");
}

// SetUp asks ServerArguments() before it starts the process, so overriding it is enough to give
// every test of this fixture codes that live one second.
class ShortLivedCodes : public BackendTest {
protected:
    std::vector<std::string> ServerArguments() const override { return {"--code-lifetime", "1"}; }
};

TEST_F(ShortLivedCodes, ExpiredCodeIsRefused)
{
    Register("kim@example.com");
    Register("lea@example.com");
    std::string token = Login("kim@example.com");
    std::string activation = SendCode("kim@example.com");
    std::string reset = SendCode("lea@example.com");
    // Both codes were made before this wait, so 1100 ms outlasts the one-second lifetime of each.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(server->Post("/user/activate", {{"token", token}, {"code", activation}}).message,
              "error_code_expired");
    EXPECT_EQ(server->Post("/user/update/password", {{"code", reset}, {"password", "Other1234"}}).message,
              "error_code_expired");
    // The old password still signs in, so the expired code changed nothing.
    EXPECT_NE(Login("lea@example.com"), "");
}

} // namespace
} // namespace backend::test
