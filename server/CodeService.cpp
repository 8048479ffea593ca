// SPDX-License-Identifier: MIT
#include "server/CodeService.h"

#include "server/FieldRules.h"
#include "server/SecretDigest.h"
#include "server/Transaction.h"

#include <sodium.h>

#include <algorithm>
#include <vector>

namespace backend {
namespace {

// Makes, stores and checks one-time codes in the codes table, which keeps a digest of each code
// and not its text. Issue draws a random code, writes the account's row and hands the plain text
// back; Redeem finds the row by account and Claim by digest, both through Stored, and Discard
// deletes a row that is used up or dead. Everything runs inside the caller's Transaction and
// nothing here commits, so a changed or deleted row counts only once the caller has committed.
constexpr std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// Wall-clock time, since expiry times are stored: a steady clock's values would mean nothing after
// a restart or on another machine.
std::int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Digests compare exact bytes, so typed "ab2cd3" has to become "AB2CD3", the form Issue digested,
// before it is looked up or compared.
std::string Normalized(std::string_view code)
{
    std::string upper(code);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

std::string RandomCode()
{
    std::string code;
    for (std::size_t i = 0; i < FieldRules::codeLength; ++i) {
        // The alphabet has 24 letters and 8 digits, so six draws give 32^6, about 1.07 billion
        // codes. randombytes_uniform is unpredictable and favours no character.
        code += alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    }
    return code;
}

bool DigestInUse(Transaction& transaction, const SecretDigest::Bytes& digest)
{
    Statement statement = transaction.Prepare("SELECT 1 FROM codes WHERE digest = ?1");
    statement.Bind(1, std::span<const unsigned char>(digest));
    return statement.Step();
}

// A copy of one row of codes; expires is in milliseconds since the epoch, as NowMs counts.
struct StoredCode {
    std::int64_t userId = 0;
    SecretDigest::Bytes digest{};
    std::string purpose;
    std::int64_t expires = 0;
    std::int64_t triesLeft = 0;
};

// Read into a value first, so the rows can be changed once the reading statement is done.
template <typename BindKey>
std::optional<StoredCode> Stored(Transaction& transaction, std::string_view where, BindKey bindKey)
{
    // The condition becomes part of the SQL text, so it must be fixed text with ?1 in it; the
    // value to look for goes in through bindKey.
    Statement statement = transaction.Prepare(
        "SELECT user_id, digest, purpose, expires_ms, tries_left FROM codes WHERE " + std::string(where));
    bindKey(statement);
    if (!statement.Step()) {
        return std::nullopt;
    }
    StoredCode stored;
    stored.userId = statement.Integer(0);
    std::vector<unsigned char> digest = statement.Blob(1);
    // The copy below fills a fixed array, so a blob of another length is treated as no code at
    // all.
    if (digest.size() != stored.digest.size()) {
        return std::nullopt;
    }
    std::copy(digest.begin(), digest.end(), stored.digest.begin());
    stored.purpose = statement.Text(2);
    stored.expires = statement.Integer(3);
    stored.triesLeft = statement.Integer(4);
    return stored;
}

void Discard(Transaction& transaction, std::int64_t userId)
{
    transaction.Prepare("DELETE FROM codes WHERE user_id = ?1").Bind(1, userId).Run();
}

} // namespace

std::string_view NameOf(CodePurpose purpose)
{
    return purpose == CodePurpose::Activation ? "activation" : "account change";
}

CodeService::CodeService(std::chrono::milliseconds codeLifetime, const SecretDigest& codeDigest)
    : lifetime(codeLifetime), digest(codeDigest)
{
}

std::string CodeService::Issue(Transaction& transaction, std::int64_t userId, CodePurpose purpose) const
{
    // The password reset finds an account by its code alone, so no two live codes may be equal.
    std::string code = RandomCode();
    // The ok() test ends the loop once the transaction has failed, so a broken store cannot keep
    // it drawing codes.
    while (DigestInUse(transaction, digest.Of(code)) && transaction.ok()) {
        code = RandomCode();
    }
    SecretDigest::Bytes stored = digest.Of(code);
    // The conflict on user_id turns a second insert into an overwrite: the account's earlier code
    // stops working and the tries start again at five.
    transaction
        .Prepare("INSERT INTO codes (user_id, digest, purpose, expires_ms, tries_left) VALUES (?1, ?2, ?3, "
                 "?4, ?5) "
                 "ON CONFLICT (user_id) DO UPDATE SET digest = excluded.digest, purpose = excluded.purpose, "
                 "expires_ms = excluded.expires_ms, tries_left = excluded.tries_left")
        .Bind(1, userId)
        .Bind(2, std::span<const unsigned char>(stored))
        .Bind(3, NameOf(purpose))
        .Bind(4, NowMs() + lifetime.count())
        .Bind(5, std::int64_t{tries})
        .Run();
    return code;
}

std::optional<Refusal> CodeService::Redeem(Transaction& transaction, std::int64_t userId, CodePurpose purpose,
                                           std::string_view code) const
{
    std::optional<StoredCode> stored =
        Stored(transaction, "user_id = ?1", [userId](Statement& statement) { statement.Bind(1, userId); });
    if (!stored) {
        return Refusal::CodeInvalid;
    }
    // Expiry comes before the comparison, so even the right code is refused from its last
    // millisecond on, and the attempt costs no try.
    if (NowMs() >= stored->expires) {
        Discard(transaction, userId);
        return Refusal::CodeExpired;
    }
    // The right code given for another purpose counts as a miss and uses a try like a wrong one.
    if (SecretDigest::Equal(digest.Of(Normalized(code)), stored->digest) &&
        stored->purpose == NameOf(purpose)) {
        Discard(transaction, userId);
        return std::nullopt;
    }
    // With five tries, the first four misses count the row down from 5 to 1 and return
    // CodeInvalid; the fifth finds 1, deletes the row and returns CodeAttempts.
    if (stored->triesLeft <= 1) {
        Discard(transaction, userId);
        return Refusal::CodeAttempts;
    }
    transaction.Prepare("UPDATE codes SET tries_left = tries_left - 1 WHERE user_id = ?1")
        .Bind(1, userId)
        .Run();
    return Refusal::CodeInvalid;
}

std::variant<std::int64_t, Refusal> CodeService::Claim(Transaction& transaction, std::string_view code) const
{
    SecretDigest::Bytes given = digest.Of(Normalized(code));
    std::optional<StoredCode> stored = Stored(transaction, "digest = ?1", [&given](Statement& statement) {
        statement.Bind(1, std::span<const unsigned char>(given));
    });
    if (!stored) {
        return Refusal::CodeInvalid;
    }
    // Deleted before the expiry test, so a code that was found is gone whether it was still live
    // or not.
    Discard(transaction, stored->userId);
    if (NowMs() >= stored->expires) {
        return Refusal::CodeExpired;
    }
    return stored->userId;
}

} // namespace backend
