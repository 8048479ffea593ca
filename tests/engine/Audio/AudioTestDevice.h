// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Audio/AudioDevice.h"

#include <gtest/gtest.h>

namespace engine::test {

// Opens the silent device for a test and closes it afterwards, so every test starts with free channels.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AudioDevice::Open(AudioDevice::Driver::Null)); }
    void TearDown() override { AudioDevice::Close(); }
};

} // namespace engine::test
