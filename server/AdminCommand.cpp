// SPDX-License-Identifier: MIT
#include "server/AdminCommand.h"

#include "server/Database.h"
#include "server/Transaction.h"
#include "server/UserStore.h"

#include <filesystem>

namespace backend {

// Sets the status of the account with a given e-mail, working on the database in one transaction
// and reporting each failure as text.
engine::Status AdminCommand::SetStatus(const std::string& url, std::string_view email, UserStatus status)
{
    // An existence check before Open, so a mistyped path is reported. An empty path skips it.
    std::filesystem::path data = Database::SqliteFile(url);
    if (!data.empty() && !std::filesystem::exists(data)) {
        return engine::Status::Fail("no data file at " + data.string());
    }
    engine::Result<std::unique_ptr<Database>> database = Database::Open(url);
    if (!database) {
        return engine::Status::Fail(database.error());
    }
    Transaction transaction(*database.value());
    std::optional<User> user = UserStore::ByEmail(transaction, email);
    if (!user) {
        // No user can mean two things; transaction.ok() tells a missing account from a failed
        // read.
        return engine::Status::Fail(transaction.ok() ? "no account with the e-mail " + std::string(email)
                                                     : "cannot read " + database.value()->Describe());
    }
    UserStore::SetStatus(transaction, user->id, status);
    if (!transaction.Commit()) {
        return engine::Status::Fail("cannot write " + database.value()->Describe());
    }
    return engine::Status::Ok();
}

} // namespace backend
