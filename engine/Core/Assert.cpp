// SPDX-License-Identifier: MIT
#include "engine/Core/Assert.h"

#include "base/Log.h"

#include <cstdlib>

namespace engine {
namespace {

// Sends a failed check to the installed handler, or logs it and aborts when there is none.
// LogAndContinue has the handler's signature, so it can be installed as one.
Assert::Handler& CurrentHandler()
{
    static Assert::Handler handler;
    return handler;
}

} // namespace

void Assert::Fail(std::string_view expression, std::string_view file, int line)
{
    if (CurrentHandler()) {
        // When the handler returns, so does Fail, and execution continues after ENGINE_ASSERT.
        CurrentHandler()(expression, file, line);
        return;
    }
    Log::Error("Assert: {} failed at {}:{}", expression, file, line);
    std::abort();
}

Assert::Handler Assert::SetHandler(Handler handler)
{
    // An empty handler brings the abort back.
    Handler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

void Assert::LogAndContinue(std::string_view expression, std::string_view file, int line)
{
    Log::Error("Assert: {} failed at {}:{}", expression, file, line);
}

} // namespace engine
