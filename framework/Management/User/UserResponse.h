// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/Field.h"

#include <string>
#include <tuple>

namespace Orvalis {

// A user as a sign-in reply carries it inside the envelope's data: every field is text.
struct UserResponse {
    std::string token;
    std::string nickname;
    std::string avatar;
    std::string email;
    std::string type;
    std::string status;

    static constexpr auto fields = std::tuple{
        engine::Field{"token", &UserResponse::token},   engine::Field{"nickname", &UserResponse::nickname},
        engine::Field{"avatar", &UserResponse::avatar}, engine::Field{"email", &UserResponse::email},
        engine::Field{"type", &UserResponse::type},     engine::Field{"status", &UserResponse::status}};
};

} // namespace Orvalis
