// SPDX-License-Identifier: MIT
#include "framework/Management/Backend/BackendData.h"

#include "framework/Base/Url.h"

namespace Orvalis {

// Rebuilds every address as the new base plus the path and query it already had. The work happens
// on a copy that replaces this record only when all fields parsed, so a failure leaves no
// half-moved set.
engine::Status BackendData::Repoint(std::string_view origin)
{
    engine::Result<Url> target = Url::Parse(origin);
    if (!target) {
        return engine::Status::Fail(target.error());
    }
    if (target->pathAndQuery.find('?') != std::string::npos) {
        return engine::Status::Fail("a backend address takes no query: '" + std::string(origin) + "'");
    }
    // A base such as "https://host/pibo/" puts every path under /pibo.
    std::string base = target->Origin() + target->pathAndQuery;
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    BackendData moved = *this;
    std::string failure;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    // The fold visits all the fields even after a failure, so the message names
                    // the last bad one.
                    engine::Result<Url> address = Url::Parse(moved.*(field.member));
                    if (!address) {
                        failure = std::string(field.name) + ": " + address.error();
                        return;
                    }
                    moved.*(field.member) = base + address->pathAndQuery;
                }(),
                ...);
        },
        fields);
    if (!failure.empty()) {
        return engine::Status::Fail(failure);
    }
    *this = std::move(moved);
    return engine::Status::Ok();
}

} // namespace Orvalis
