// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

namespace engine {

// A broken precondition. The handler aborts by default (tests keep that); the game installs one that
// logs and carries on, so a release build never dies of a bookkeeping slip.
class Assert {
public:
    using Handler = std::function<void(std::string_view expression, std::string_view file, int line)>;

    static void Fail(std::string_view expression, std::string_view file, int line);
    static Handler SetHandler(Handler handler);
    static void LogAndContinue(std::string_view expression, std::string_view file, int line);
};

} // namespace engine

#define ENGINE_ASSERT(condition)                                                                             \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            ::engine::Assert::Fail(#condition, __FILE__, __LINE__);                                          \
        }                                                                                                    \
    } while (false)

// Checks a precondition and returns `result` from the enclosing function when it does not hold.
#define ENGINE_CHECK_OR_RETURN(condition, ...)                                                               \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            ::engine::Assert::Fail(#condition, __FILE__, __LINE__);                                          \
            return __VA_ARGS__;                                                                              \
        }                                                                                                    \
    } while (false)
