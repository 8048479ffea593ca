// SPDX-License-Identifier: MIT
#include "server/AdminCommand.h"

#include "server/Database.h"
#include "server/Transaction.h"
#include "server/UserStore.h"

namespace backend {

engine::Status AdminCommand::SetStatus(const std::filesystem::path& data, std::string_view email, UserStatus status)
{
    if (!std::filesystem::exists(data)) {
        return engine::Status::Fail("no data file at " + data.string());
    }
    engine::Result<std::unique_ptr<Database>> database = Database::Open(data);
    if (!database) {
        return engine::Status::Fail(database.error());
    }
    Transaction transaction(*database.value());
    std::optional<User> user = UserStore::ByEmail(transaction, email);
    if (!user) {
        return engine::Status::Fail(transaction.ok() ? "no account with the e-mail " + std::string(email)
                                                     : "cannot read " + data.string());
    }
    UserStore::SetStatus(transaction, user->id, status);
    if (!transaction.Commit()) {
        return engine::Status::Fail("cannot write " + data.string());
    }
    return engine::Status::Ok();
}

} // namespace backend
