// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace Orvalis::test {

// A path under the running suite's own data directory, removed first, with its folder made. Never the
// shared temporary folder: suites of other checkouts on the same machine would open the same file.
std::filesystem::path SuiteFile(const std::string& name);

} // namespace Orvalis::test
