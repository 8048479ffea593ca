// SPDX-License-Identifier: MIT
// Runs the real executable the way a person or a script would, with no display.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::uint32_t BigEndian(const unsigned char* bytes)
{
    return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
           (std::uint32_t(bytes[2]) << 8) | bytes[3];
}

TEST(Pibo, QuitsAfterTheGivenFramesAndWritesTheLastFrameAsPng)
{
    const char* binary = std::getenv("PIBO_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    std::filesystem::path out = std::filesystem::path(binary) / "test-data" / "pibo-run.png";
    std::filesystem::create_directories(out.parent_path());
    std::filesystem::remove(out);

    std::string command = "\"" + (std::filesystem::path(binary) / "pibo").string() +
                          "\" --frames 3 --screenshot \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::ifstream png(out, std::ios::binary);
    ASSERT_TRUE(png.good());
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, header));
    // The IHDR chunk comes first: width and height of the image, which is the default window.
    EXPECT_EQ(BigEndian(header + 16), 540u);
    EXPECT_EQ(BigEndian(header + 20), 960u);
}

TEST(Pibo, RefusesABadFrameCount)
{
    const char* binary = std::getenv("PIBO_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    std::string command =
        "\"" + (std::filesystem::path(binary) / "pibo").string() + "\" --frames zero 2>/dev/null";
    EXPECT_NE(std::system(command.c_str()), 0);
}

} // namespace
