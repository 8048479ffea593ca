// SPDX-License-Identifier: MIT
#include "server/StorageRoutes.h"

#include "server/FieldRules.h"
#include "server/FormFields.h"
#include "server/Router.h"
#include "server/Session.h"
#include "server/Transaction.h"

#include <nlohmann/json.hpp>

namespace backend {
namespace {

// Answers four POST routes that list, read, write and delete a user's records. Load, Save and
// Delete check the form fields first and refuse a bad request before Session::Run is called. The
// SQL then runs in a callback that receives the transaction and the user, and ends in Finish or
// Refuse. Each query is bound to that user's id, so a name and type reach only the user's own
// records.
struct RecordKey {
    std::string name;
    std::string type;
};

// Both parts are required and share one length limit; without either there is no key, and the
// callers refuse the request.
std::optional<RecordKey> KeyOf(const FormFields& fields)
{
    std::optional<std::string> name = fields.Text("name", FieldRules::nameLength);
    std::optional<std::string> type = fields.Text("type", FieldRules::nameLength);
    if (!name || !type) {
        return std::nullopt;
    }
    return RecordKey{*name, *type};
}

} // namespace

StorageRoutes::StorageRoutes(Database& db, const TokenService& tokenService)
    : database(db), tokens(tokenService)
{
}

void StorageRoutes::Bind(Router& router)
{
    // The handlers capture this, so the object must outlive their use by the router.
    router.Post("/storage/get", [this](const FormFields& fields) { return Get(fields); });
    router.Post("/storage/load", [this](const FormFields& fields) { return Load(fields); });
    router.Post("/storage/save", [this](const FormFields& fields) { return Save(fields); });
    router.Post("/storage/delete", [this](const FormFields& fields) { return Delete(fields); });
}

Envelope StorageRoutes::Get(const FormFields& fields)
{
    return Session::Run(database, tokens, fields, [](Transaction& transaction, const User& user) {
        nlohmann::ordered_json storages = nlohmann::ordered_json::array();
        // Overwriting a record updates its row and keeps its id, so a record does not move in this
        // list when it is saved again.
        Statement statement =
            transaction.Prepare("SELECT name, type FROM records WHERE user_id = ?1 ORDER BY id");
        statement.Bind(1, user.id);
        while (statement.Step()) {
            nlohmann::ordered_json entry;
            entry["name"] = statement.Text(0);
            entry["type"] = statement.Text(1);
            storages.push_back(std::move(entry));
        }
        nlohmann::ordered_json reply;
        reply["storages"] = std::move(storages);
        // By default dump throws on text that is not valid UTF-8. With replace, a bad byte in a
        // stored name becomes the replacement character and the rest of the list is still
        // returned.
        return transaction.Finish(
            Envelope::Success(reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    });
}

Envelope StorageRoutes::Load(const FormFields& fields)
{
    std::optional<RecordKey> key = KeyOf(fields);
    if (!key) {
        return Envelope::Refuse(Refusal::Request);
    }
    return Session::Run(database, tokens, fields, [&](Transaction& transaction, const User& user) {
        std::optional<std::string> data;
        {
            // The inner scope destroys the statement, and so resets its cursor, before the
            // transaction is refused or finished.
            Statement statement = transaction.Prepare(
                "SELECT data FROM records WHERE user_id = ?1 AND name = ?2 AND type = ?3");
            statement.Bind(1, user.id).Bind(2, key->name).Bind(3, key->type);
            // User, name and type are unique together, so there is at most one row and a single
            // Step is enough.
            if (statement.Step()) {
                data = statement.Text(0);
            }
        }
        if (!data) {
            return transaction.Refuse(Refusal::StorageNotFound);
        }
        return transaction.Finish(Envelope::Success(std::move(*data)));
    });
}

Envelope StorageRoutes::Save(const FormFields& fields)
{
    std::optional<RecordKey> key = KeyOf(fields);
    std::optional<std::string> data = fields.Bytes("data", FieldRules::recordBytes);
    // The load reply hands the text back as its data, which is a JSON text, so only JSON is kept.
    if (!key || !data || !FieldRules::IsJsonText(*data)) {
        return Envelope::Refuse(Refusal::Request);
    }
    return Session::Run(database, tokens, fields, [&](Transaction& transaction, const User& user) {
        bool replaced = false;
        {
            // The update comes first because its outcome tells whether the record exists:
            // RETURNING gives a row only when one was changed.
            Statement update = transaction.Prepare(
                "UPDATE records SET data = ?4 WHERE user_id = ?1 AND name = ?2 AND type = ?3 RETURNING id");
            update.Bind(1, user.id).Bind(2, key->name).Bind(3, key->type).Bind(4, *data);
            // Step is true when a record was overwritten, and Run then steps the statement to its
            // end. If either fails, the transaction is marked failed, so the count and insert
            // below do nothing and Finish gets the failed transaction.
            replaced = update.Step() && update.Run();
        }
        if (!replaced) {
            // Only a new name counts against the quota; rewriting a record is always allowed.
            std::int64_t held = 0;
            {
                Statement count = transaction.Prepare("SELECT COUNT(*) FROM records WHERE user_id = ?1");
                count.Bind(1, user.id);
                // Zero stands in for a failed count; it cannot let an insert through, since Step
                // no longer runs anything in a failed transaction.
                held = count.Step() ? count.Integer(0) : 0;
            }
            // Checked before the insert: an account holding 299 records may add its 300th, while
            // one holding 300 is refused.
            if (held >= recordsPerAccount) {
                return transaction.Refuse(Refusal::StorageFull);
            }
            // Two first saves of one name may race on a shared database: the later one overwrites.
            transaction
                .Prepare("INSERT INTO records (user_id, name, type, data) VALUES (?1, ?2, ?3, ?4) "
                         "ON CONFLICT (user_id, name, type) DO UPDATE SET data = excluded.data")
                .Bind(1, user.id)
                .Bind(2, key->name)
                .Bind(3, key->type)
                .Bind(4, *data)
                .Run();
        }
        return transaction.Finish(Envelope::Success());
    });
}

Envelope StorageRoutes::Delete(const FormFields& fields)
{
    std::optional<RecordKey> key = KeyOf(fields);
    if (!key) {
        return Envelope::Refuse(Refusal::Request);
    }
    return Session::Run(database, tokens, fields, [&](Transaction& transaction, const User& user) {
        Statement statement = transaction.Prepare(
            "DELETE FROM records WHERE user_id = ?1 AND name = ?2 AND type = ?3 RETURNING id");
        statement.Bind(1, user.id).Bind(2, key->name).Bind(3, key->type);
        // RETURNING makes the deletion visible as a row; no row means that nothing matched the
        // key.
        bool removed = statement.Step();
        // Run steps past the returned row to complete the statement.
        if (!removed || !statement.Run()) {
            return transaction.Refuse(Refusal::StorageNotFound);
        }
        return transaction.Finish(Envelope::Success());
    });
}

} // namespace backend
