// SPDX-License-Identifier: MIT
#include "server/UserStore.h"

#include "server/Transaction.h"

namespace backend {
namespace {

// Reads and writes account rows through statements prepared on the caller's transaction. The three
// lookups share this column list and Read, which takes the columns by position, so a change of
// order here must be made there too. COALESCE turns a missing e-mail or password hash into empty
// text, and Insert turns empty text back into NULL. Writes become lasting only when the caller
// commits.
constexpr std::string_view columns =
    "id, type, status, nickname, avatar, COALESCE(email, ''), COALESCE(password_hash, '')";

// None stands for no matching row as well as for a failed step; a caller that must tell them apart
// asks transaction.ok(), as Login does.
std::optional<User> Read(Statement& statement)
{
    if (!statement.Step()) {
        return std::nullopt;
    }
    User user;
    user.id = statement.Integer(0);
    // An unknown type name reads as a plain player, so a stray text never yields an admin.
    user.type = ParseUserType(statement.Text(1)).value_or(UserType::Player);
    // A status written by hand outside the server that is not a member reads as the most restricted one.
    user.status = ParseUserStatus(statement.Text(2)).value_or(UserStatus::Banned);
    user.nickname = statement.Text(3);
    user.avatar = statement.Text(4);
    user.email = statement.Text(5);
    user.passwordHash = statement.Text(6);
    return user;
}

// The address as it is compared: A-Z lowered, nothing else, so that both stores agree.
std::string EmailKey(std::string_view email)
{
    // Bytes outside A-Z pass through, including those of multi-byte characters: "ÉVA" becomes
    // "Éva".
    std::string key(email);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

// The condition is pasted into the SQL as it stands, so callers pass fixed text with a placeholder
// and bind the value.
std::string Select(std::string_view where)
{
    return "SELECT " + std::string(columns) + " FROM users WHERE " + std::string(where);
}

} // namespace

std::optional<User> UserStore::ById(Transaction& transaction, std::int64_t id)
{
    Statement statement = transaction.Prepare(Select("id = ?1"));
    statement.Bind(1, id);
    return Read(statement);
}

std::optional<User> UserStore::ByEmail(Transaction& transaction, std::string_view email)
{
    Statement statement = transaction.Prepare(Select("email_key = ?1"));
    statement.Bind(1, EmailKey(email));
    return Read(statement);
}

std::optional<User> UserStore::ByIdentifier(Transaction& transaction, const SecretDigest::Bytes& identifier)
{
    Statement statement = transaction.Prepare(Select("identifier_digest = ?1"));
    statement.Bind(1, std::span<const unsigned char>(identifier));
    return Read(statement);
}

std::optional<std::int64_t> UserStore::Insert(Transaction& transaction, const User& user,
                                              const std::optional<SecretDigest::Bytes>& identifier)
{
    // A conflict returns no row instead of an error, so the transaction stays usable and
    // LoginGuest can look up the guest that won. Values go by placeholder number, not by place in
    // the list: email_key takes ?8.
    Statement statement =
        transaction.Prepare("INSERT INTO users (type, status, nickname, avatar, email, email_key, "
                            "password_hash, identifier_digest) "
                            "VALUES (?1, ?2, ?3, ?4, ?5, ?8, ?6, ?7) ON CONFLICT DO NOTHING RETURNING id");
    statement.Bind(1, NameOf(user.type))
        .Bind(2, NameOf(user.status))
        .Bind(3, user.nickname)
        .Bind(4, user.avatar);
    // NULLs do not conflict with each other in a unique column, while empty texts would, so many
    // guests can exist without an e-mail.
    if (user.email.empty()) {
        statement.BindNull(5).BindNull(8);
    } else {
        statement.Bind(5, user.email).Bind(8, EmailKey(user.email));
    }
    if (user.passwordHash.empty()) {
        statement.BindNull(6);
    } else {
        statement.Bind(6, user.passwordHash);
    }
    if (identifier) {
        statement.Bind(7, std::span<const unsigned char>(*identifier));
    } else {
        statement.BindNull(7);
    }
    if (!statement.Step()) {
        return std::nullopt;
    }
    std::int64_t id = statement.Integer(0);
    // The id counts only if the statement also runs to its end without failing.
    return statement.Run() ? std::optional<std::int64_t>(id) : std::nullopt;
}

// Like the setters below, this drops Run's result: a failed update shows when the caller commits.
void UserStore::SetStatus(Transaction& transaction, std::int64_t id, UserStatus status)
{
    transaction.Prepare("UPDATE users SET status = ?2 WHERE id = ?1")
        .Bind(1, id)
        .Bind(2, NameOf(status))
        .Run();
}

void UserStore::SetNickname(Transaction& transaction, std::int64_t id, std::string_view nickname)
{
    transaction.Prepare("UPDATE users SET nickname = ?2 WHERE id = ?1").Bind(1, id).Bind(2, nickname).Run();
}

void UserStore::SetAvatar(Transaction& transaction, std::int64_t id, std::string_view avatar)
{
    transaction.Prepare("UPDATE users SET avatar = ?2 WHERE id = ?1").Bind(1, id).Bind(2, avatar).Run();
}

// Both columns change together because ByEmail searches email_key alone; setting just email would
// leave the account found under its old address.
void UserStore::SetEmail(Transaction& transaction, std::int64_t id, std::string_view email)
{
    transaction.Prepare("UPDATE users SET email = ?2, email_key = ?3 WHERE id = ?1")
        .Bind(1, id)
        .Bind(2, email)
        .Bind(3, EmailKey(email))
        .Run();
}

void UserStore::SetIdentifier(Transaction& transaction, std::int64_t id,
                              const SecretDigest::Bytes& identifier)
{
    transaction.Prepare("UPDATE users SET identifier_digest = ?2 WHERE id = ?1")
        .Bind(1, id)
        .Bind(2, std::span<const unsigned char>(identifier))
        .Run();
}

void UserStore::SetPasswordHash(Transaction& transaction, std::int64_t id, std::string_view hash)
{
    transaction.Prepare("UPDATE users SET password_hash = ?2 WHERE id = ?1").Bind(1, id).Bind(2, hash).Run();
}

// One statement changes the whole row, so no guest is left half upgraded. With identifier_digest
// cleared, ByIdentifier no longer finds the account, and the next LoginGuest from that device
// makes a new guest.
void UserStore::Upgrade(Transaction& transaction, std::int64_t id, std::string_view email,
                        std::string_view hash)
{
    transaction
        .Prepare("UPDATE users SET type = ?2, status = ?3, email = ?4, email_key = ?6, password_hash = ?5, "
                 "identifier_digest = NULL WHERE id = ?1")
        .Bind(1, id)
        .Bind(2, NameOf(UserType::Player))
        .Bind(3, NameOf(UserStatus::Unvalidated))
        .Bind(4, email)
        .Bind(5, hash)
        .Bind(6, EmailKey(email))
        .Run();
}

} // namespace backend
