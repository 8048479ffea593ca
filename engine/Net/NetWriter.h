// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Builds one message of the network protocols: fixed-width integers in little-endian order, texts and
// byte blocks behind their length. The reader that matches it is NetReader.
class NetWriter {
public:
    NetWriter& U8(std::uint8_t value);
    NetWriter& U16(std::uint16_t value);
    NetWriter& U32(std::uint32_t value);
    NetWriter& I32(std::int32_t value);
    NetWriter& Bool(bool value) { return U8(value ? 1 : 0); }
    // A 16-bit byte count, then the bytes; a longer text is a caller's fault and is cut at 65535 bytes.
    NetWriter& Text(std::string_view text);
    // A 16-bit byte count, then the bytes (cut at 65535 bytes like Text).
    NetWriter& Block(std::span<const std::uint8_t> bytes);
    // The bytes as they are, with no length: the reader must know how many to expect.
    NetWriter& Raw(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& bytes() const { return buffer; }
    std::vector<std::uint8_t> Take() { return std::move(buffer); }

private:
    std::vector<std::uint8_t> buffer;
};

} // namespace engine
