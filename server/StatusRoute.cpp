// SPDX-License-Identifier: MIT
#include "server/StatusRoute.h"

#include "server/Router.h"

#include <nlohmann/json.hpp>

namespace backend {

// Builds the status reply once, at construction; Bind copies that text into the GET handler, which
// therefore does not depend on this object's lifetime.
StatusRoute::StatusRoute(std::string version, bool active)
{
    nlohmann::ordered_json status;
    status["version"] = std::move(version);
    status["status"] = active ? "Active" : "Inactive";
    data = status.dump();
}

void StatusRoute::Bind(Router& router) const
{
    router.Get("/status", [reply = data] { return Envelope::Success(reply); });
}

} // namespace backend
