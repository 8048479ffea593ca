// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Net/FixedText.h"
#include "engine/Net/NetReader.h"
#include "engine/Net/NetWriter.h"

#include <cstdint>
#include <type_traits>

namespace engine {

// How a replicated value of type T travels. Read fails (the reader's ok() turns false) on bytes that are
// not a value of T; the caller then keeps the old value.
template <typename T> struct NetCodec;

// Enumerations travel as their 32-bit signed value.
template <typename T>
requires std::is_enum_v<T>
struct NetCodec<T> {
    static void Write(NetWriter& writer, T value) { writer.I32(static_cast<std::int32_t>(value)); }
    static bool Read(NetReader& reader, T& value)
    {
        std::int32_t raw = 0;
        if (!reader.I32(raw)) {
            return false;
        }
        value = static_cast<T>(raw);
        return true;
    }
};

template <> struct NetCodec<std::int32_t> {
    static void Write(NetWriter& writer, std::int32_t value) { writer.I32(value); }
    static bool Read(NetReader& reader, std::int32_t& value) { return reader.I32(value); }
};

// A fixed text refuses a length past its capacity rather than cutting what a peer sent.
template <std::size_t Capacity> struct NetCodec<FixedText<Capacity>> {
    static void Write(NetWriter& writer, const FixedText<Capacity>& value) { writer.Text(value.str()); }
    static bool Read(NetReader& reader, FixedText<Capacity>& value)
    {
        std::string text;
        if (!reader.Text(text, Capacity)) {
            return false;
        }
        value = FixedText<Capacity>(text);
        return true;
    }
};

} // namespace engine
