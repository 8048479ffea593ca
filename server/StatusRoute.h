// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace backend {

class Router;

// GET status: {"version": the newest application version, "status": "Active" or "Inactive"}, both set at
// start, so a maintenance stop or an outdated game can be shown.
class StatusRoute {
public:
    StatusRoute(std::string version, bool active);
    void Bind(Router& router) const;

private:
    std::string data;
};

} // namespace backend
