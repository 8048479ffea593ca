// SPDX-License-Identifier: MIT
#include "framework/Management/Status/StatusData.h"

namespace Orvalis {

// Turns the wire reply into typed values, status first and version second. The first text that
// cannot be read ends the conversion with an error quoting it, so a StatusData never holds a
// half-read reply.
engine::Result<StatusData> StatusData::From(const StatusResponse& response)
{
    std::optional<ApplicationStatus> status = engine::EnumFromName<ApplicationStatus>(response.status);
    if (!status) {
        return engine::Result<StatusData>::Fail("unknown status '" + response.status + "'");
    }
    std::optional<Version> version = Version::Parse(response.version);
    if (!version) {
        return engine::Result<StatusData>::Fail("unreadable version '" + response.version + "'");
    }
    return engine::Result<StatusData>::Ok(StatusData{*status, *version});
}

} // namespace Orvalis
