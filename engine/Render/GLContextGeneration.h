// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace engine {

// Counts GL contexts. GL objects belong to the context that made them; a texture, mesh or shader kept
// across contexts (a shared primitive, a cached built-in shader, tests that each make a context)
// remembers the generation it was uploaded in and uploads again in a newer one, never touching the
// dead names of a destroyed context.
class GLContextGeneration {
public:
    // Call after creating a context and making it current, and after destroying one.
    static void Advance() { ++Value(); }
    static std::uint64_t Current() { return Value(); }

private:
    static std::uint64_t& Value()
    {
        static std::uint64_t value = 1;
        return value;
    }
};

} // namespace engine
