// SPDX-License-Identifier: MIT
#pragma once

#include "server/Envelope.h"
#include "server/FieldRules.h"
#include "server/FormFields.h"
#include "server/TokenService.h"
#include "server/Transaction.h"

#include <variant>

namespace backend {

class Database;

// Runs a per-user operation for the active account behind a request's "token" field, in one
// transaction; a missing or unknown token, or an account that may not use it, is refused first.
class Session {
public:
    template <typename Operation>
    static Envelope Run(Database& database, const TokenService& tokens, const FormFields& fields,
                        Operation operation)
    {
        Transaction transaction(database);
        std::variant<User, Refusal> signedIn =
            tokens.ActiveUser(transaction, fields.Text("token", FieldRules::fieldLength));
        if (const Refusal* refusal = std::get_if<Refusal>(&signedIn)) {
            return transaction.Refuse(*refusal);
        }
        return operation(transaction, std::get<User>(signedIn));
    }
};

} // namespace backend
