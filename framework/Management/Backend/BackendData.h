// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Data/Field.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Orvalis {

// The address (a full URL) of each backend operation. The shipped addresses are a BackendAsset; the
// run-time copy that requests read is BackendManager::data().
struct BackendData {
    std::string achievementGet;
    std::string achievementSet;
    std::string status;
    std::string storageDelete;
    std::string storageGet;
    std::string storageLoad;
    std::string storageSave;
    std::string userActivate;
    std::string userDelete;
    std::string userLogin;
    std::string userLoginGuest;
    std::string userRegister;
    std::string userSendCode;
    std::string userUpdateAvatar;
    std::string userUpdateEmail;
    std::string userUpdateGuest;
    std::string userUpdateNickname;
    std::string userUpdatePassword;

    static constexpr auto fields =
        std::tuple{engine::Field{"achievementGet", &BackendData::achievementGet},
                   engine::Field{"achievementSet", &BackendData::achievementSet},
                   engine::Field{"status", &BackendData::status},
                   engine::Field{"storageDelete", &BackendData::storageDelete},
                   engine::Field{"storageGet", &BackendData::storageGet},
                   engine::Field{"storageLoad", &BackendData::storageLoad},
                   engine::Field{"storageSave", &BackendData::storageSave},
                   engine::Field{"userActivate", &BackendData::userActivate},
                   engine::Field{"userDelete", &BackendData::userDelete},
                   engine::Field{"userLogin", &BackendData::userLogin},
                   engine::Field{"userLoginGuest", &BackendData::userLoginGuest},
                   engine::Field{"userRegister", &BackendData::userRegister},
                   engine::Field{"userSendCode", &BackendData::userSendCode},
                   engine::Field{"userUpdateAvatar", &BackendData::userUpdateAvatar},
                   engine::Field{"userUpdateEmail", &BackendData::userUpdateEmail},
                   engine::Field{"userUpdateGuest", &BackendData::userUpdateGuest},
                   engine::Field{"userUpdateNickname", &BackendData::userUpdateNickname},
                   engine::Field{"userUpdatePassword", &BackendData::userUpdatePassword}};

    // Every address moved to the server at `origin` (scheme://host[:port], optionally with a path
    // prefix): each keeps its own path and query. Fails, changing nothing, when origin is not an http or
    // https address, or when an address of this record is not one.
    engine::Status Repoint(std::string_view origin);
};

} // namespace Orvalis
