// SPDX-License-Identifier: MIT
#include "server/Database.h"

#include "server/PostgresDatabase.h"
#include "server/SqliteDatabase.h"

namespace backend {

// Chooses the store from the start of its address: Open tries the two PostgreSQL spellings, then
// takes what SqliteFile leaves after "sqlite:" as a file path.
std::string Database::SqliteFile(std::string_view url)
{
    constexpr std::string_view scheme = "sqlite:";
    return url.starts_with(scheme) ? std::string(url.substr(scheme.size())) : std::string();
}

engine::Result<std::unique_ptr<Database>> Database::Open(std::string_view url)
{
    if (url.starts_with("postgresql://") || url.starts_with("postgres://")) {
        return PostgresDatabase::Open(std::string(url));
    }
    std::string file = SqliteFile(url);
    // Empty both for an unknown scheme and for "sqlite:" with no file after it.
    if (file.empty()) {
        return engine::Result<std::unique_ptr<Database>>::Fail(
            "the database must be sqlite:FILE or postgresql://…, not " + std::string(url.substr(0, 40)));
    }
    return SqliteDatabase::Open(file);
}

} // namespace backend
