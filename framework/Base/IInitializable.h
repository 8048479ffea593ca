// SPDX-License-Identifier: MIT
#pragma once

#include "framework/Base/InitializationResponse.h"

#include <functional>

namespace Orvalis {

// A service that takes part in the ordered start-up. Initialize is called at most once per run; the
// service answers exactly once through `callback`, on the main thread, at once or on a later frame.
// Implementations declare it `final`.
class IInitializable {
public:
    using Callback = std::function<void(InitializationResponse)>;

    virtual ~IInitializable() = default;
    virtual void Initialize(Callback callback) = 0;
};

} // namespace Orvalis
