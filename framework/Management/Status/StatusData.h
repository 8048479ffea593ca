// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "framework/Base/Version.h"
#include "framework/Management/Status/ApplicationStatus.h"
#include "framework/Management/Status/StatusResponse.h"

namespace Orvalis {

// The backend's status as the gate reads it.
struct StatusData {
    // The status by exact member name (case counts) and the version as a version text; fails on either
    // being anything else.
    static engine::Result<StatusData> From(const StatusResponse& response);

    ApplicationStatus status;
    Version version;
};

} // namespace Orvalis
