// SPDX-License-Identifier: MIT
#include "relay/JoinCode.h"

#include <sodium.h>

namespace relay {

namespace {

// Draws codes from 31 characters, about 887 million combinations at six each, and folds typed
// codes to the same upper case.
constexpr std::string_view Alphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";

} // namespace

std::string JoinCode::Make()
{
    std::string code;
    for (std::size_t i = 0; i < length; ++i) {
        // randombytes_uniform gives each character the same chance, which a plain remainder by 31
        // would not.
        code.push_back(Alphabet[randombytes_uniform(static_cast<std::uint32_t>(Alphabet.size()))]);
    }
    return code;
}

std::string JoinCode::Normalize(std::string_view typed)
{
    std::string code(typed);
    for (char& c : code) {
        // Only a to z change: "k7m" becomes "K7M", and digits, spaces and other bytes pass
        // through.
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return code;
}

} // namespace relay
