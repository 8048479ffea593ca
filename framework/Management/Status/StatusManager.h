// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/IInitializable.h"
#include "framework/Base/Singleton.h"
#include "framework/Management/Status/StatusData.h"

#include <optional>

namespace Orvalis {

// The start-up gate: asks the backend for its status and newest version, and lets start-up go on only
// when the backend is active and this application is not older than that version.
class StatusManager : public Singleton<StatusManager>, public IInitializable {
public:
    // Answers success when active and up to date; "error_maintenance" when the backend is inactive;
    // "error" when there is no readable answer, or, after the version dialog (whose yes opens the store
    // page), when this application is outdated.
    void Initialize(Callback callback) final;

    // The last status read; nothing before.
    const std::optional<StatusData>& data() const { return status; }

private:
    void Gate(const StatusData& read, Callback callback);

    std::optional<StatusData> status;
};

} // namespace Orvalis
