// SPDX-License-Identifier: MIT
#pragma once

#include "base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

// Readers log what they refuse; at thousands of inputs a second that is only noise.
inline void SilenceLog()
{
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

// A broken property is a finding like a crash: libFuzzer keeps the input that broke it.
inline void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz: property broken: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
