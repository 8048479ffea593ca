// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace engine {

// One named field of a record: its JSON key and the member it maps to. A record lists its fields once,
// in declaration order, as `static constexpr auto fields = std::tuple{Field{"coins", &GameData::coins},
// ...};` and JsonRecord reads and writes it from that list alone (see README.md).
template <typename Record, typename Member> struct Field {
    std::string_view name;
    Member Record::*member;
};

template <typename Record, typename Member> Field(const char*, Member Record::*) -> Field<Record, Member>;

} // namespace engine
