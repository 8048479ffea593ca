// SPDX-License-Identifier: MIT
#pragma once

#include "base/Log.h"
#include "engine/Core/TypeName.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
template <typename T> struct PromiseState {
    std::optional<T> value;
    std::vector<std::function<void(const T&)>> continuations;
};
} // namespace detail

// A one-shot completion source. Copies share one state, so the producer keeps one copy and hands others
// to whoever waits. Everything runs on the main thread: a continuation added to a completed promise runs
// at once, otherwise it runs inside Complete. A second Complete is a bookkeeping fault: it is logged as an
// error and ignored, so no continuation ever runs twice.
template <typename T> class Promise {
public:
    Promise() : state(std::make_shared<detail::PromiseState<T>>()) {}

    // Returns false (and logs) when the promise was already complete.
    bool Complete(T value)
    {
        if (state->value) {
            Log::Error("Promise: {} completed a second time; the second result is ignored", TypeName<T>());
            return false;
        }
        state->value = std::move(value);
        auto keep = state; // a continuation may drop the last other copy
        auto continuations = std::move(keep->continuations);
        keep->continuations.clear();
        for (auto& continuation : continuations) {
            continuation(*keep->value);
        }
        return true;
    }

    void Then(std::function<void(const T&)> continuation)
    {
        if (!continuation) {
            return;
        }
        if (state->value) {
            auto keep = state;
            continuation(*keep->value);
            return;
        }
        state->continuations.push_back(std::move(continuation));
    }

    bool isComplete() const { return state->value.has_value(); }
    // Precondition: isComplete().
    const T& value() const { return *state->value; }

private:
    std::shared_ptr<detail::PromiseState<T>> state;
};

// The valueless form: completion only.
template <> class Promise<void> {
public:
    bool Complete()
    {
        if (!inner.isComplete()) {
            return inner.Complete(true);
        }
        Log::Error("Promise: void completed a second time; the second completion is ignored");
        return false;
    }

    void Then(std::function<void()> continuation)
    {
        if (continuation) {
            inner.Then([call = std::move(continuation)](const bool&) { call(); });
        }
    }

    bool isComplete() const { return inner.isComplete(); }

private:
    Promise<bool> inner;
};

} // namespace engine
