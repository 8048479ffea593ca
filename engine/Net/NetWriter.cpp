// SPDX-License-Identifier: MIT
#include "engine/Net/NetWriter.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Appends fields to one growing buffer, each call returning the writer so that calls can be
// chained. Text goes through Block, which writes a 16-bit length and hands the bytes to Raw.
constexpr std::size_t MaximumBlock = std::numeric_limits<std::uint16_t>::max();

} // namespace

NetWriter& NetWriter::U8(std::uint8_t value)
{
    buffer.push_back(value);
    return *this;
}

NetWriter& NetWriter::U16(std::uint16_t value)
{
    buffer.push_back(static_cast<std::uint8_t>(value));
    buffer.push_back(static_cast<std::uint8_t>(value >> 8));
    return *this;
}

NetWriter& NetWriter::U32(std::uint32_t value)
{
    // Lowest byte first: 0x12345678 goes out as 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8) {
        buffer.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    return *this;
}

NetWriter& NetWriter::I32(std::int32_t value)
{
    return U32(static_cast<std::uint32_t>(value));
}

NetWriter& NetWriter::Text(std::string_view text)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    return Block(std::span<const std::uint8_t>(data, text.size()));
}

NetWriter& NetWriter::Block(std::span<const std::uint8_t> bytes)
{
    // Cut before the cast, so the length written matches the bytes that follow. 70000 bytes go out
    // as 65535; the bare cast would have announced 4464.
    std::size_t length = std::min(bytes.size(), MaximumBlock);
    U16(static_cast<std::uint16_t>(length));
    return Raw(bytes.first(length));
}

NetWriter& NetWriter::Raw(std::span<const std::uint8_t> bytes)
{
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
    return *this;
}

} // namespace engine
