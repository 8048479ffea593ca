// SPDX-License-Identifier: MIT
#include "server/AchievementRoutes.h"

#include "server/FieldRules.h"
#include "server/FormFields.h"
#include "server/Router.h"
#include "server/Session.h"
#include "server/Transaction.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace backend {
namespace {

// The game sends the value as decimal digits; it is a 32-bit signed integer there.
std::optional<std::int64_t> ParseValue(const std::optional<std::string>& text)
{
    // The digit test keeps out a minus sign, which from_chars would accept. An empty text passes
    // all_of, since there is no character to fail it, and is refused below when from_chars finds
    // no number.
    if (!text || !std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // Parsing into 64 bits lets the range be checked afterwards: "2147483647" is accepted, while
    // "2147483648" parses but is over the 32-bit maximum and gives nullopt.
    if (error != std::errc() || end != text->data() + text->size() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

AchievementRoutes::AchievementRoutes(Database& db, const TokenService& tokenService)
    : database(db), tokens(tokenService)
{
}

void AchievementRoutes::Bind(Router& router)
{
    router.Post("/achievement/get", [this](const FormFields& fields) { return Get(fields); });
    router.Post("/achievement/set", [this](const FormFields& fields) { return Set(fields); });
}

// Reads the user's rows and returns them as compact JSON. The list starts as an explicit array, so
// a user without achievements gets [] and not null.
Envelope AchievementRoutes::Get(const FormFields& fields)
{
    return Session::Run(database, tokens, fields, [](Transaction& transaction, const User& user) {
        nlohmann::ordered_json achievements = nlohmann::ordered_json::array();
        Statement statement =
            transaction.Prepare("SELECT name, value FROM achievements WHERE user_id = ?1 ORDER BY id");
        statement.Bind(1, user.id);
        while (statement.Step()) {
            nlohmann::ordered_json entry;
            entry["name"] = statement.Text(0);
            entry["value"] = statement.Integer(1);
            achievements.push_back(std::move(entry));
        }
        nlohmann::ordered_json reply;
        reply["achievements"] = std::move(achievements);
        // With the replace handler, a stored name that is not valid UTF-8 is written with
        // replacement characters; the default handler would throw in the middle of the reply.
        return transaction.Finish(
            Envelope::Success(reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    });
}

// Inserts the value or raises the stored one in a single statement. With 40 stored, a request for
// 25 leaves 40 and a request for 60 stores 60; both get the same success reply. ON CONFLICT needs
// a unique index on user_id and name together.
Envelope AchievementRoutes::Set(const FormFields& fields)
{
    std::optional<std::string> name = fields.Text("name", FieldRules::nameLength);
    // Ten characters are enough for 2147483647, the largest value ParseValue accepts.
    std::optional<std::int64_t> value = ParseValue(fields.Text("value", 10));
    if (!name || !value) {
        return Envelope::Refuse(Refusal::Request);
    }
    return Session::Run(database, tokens, fields, [&](Transaction& transaction, const User& user) {
        // The game only ever raises a value, and two of its requests may arrive in either order: keeping
        // the larger one means a late, older request cannot take progress back.
        transaction
            .Prepare("INSERT INTO achievements (user_id, name, value) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT (user_id, name) DO UPDATE SET value = CASE WHEN excluded.value > "
                     "achievements.value "
                     "THEN excluded.value ELSE achievements.value END")
            .Bind(1, user.id)
            .Bind(2, *name)
            .Bind(3, *value)
            .Run();
        return transaction.Finish(Envelope::Success());
    });
}

} // namespace backend
