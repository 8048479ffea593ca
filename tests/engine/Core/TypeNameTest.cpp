// SPDX-License-Identifier: MIT
#include "engine/Core/TypeName.h"

#include <gtest/gtest.h>

// These types stay outside engine and its unnamed namespace, so the expected names hold just their
// own namespaces, and a global class has no prefix.
class GameManager {};
namespace Orvalis {
class AudioManager {};
namespace Inner {
struct Deep {};
} // namespace Inner
} // namespace Orvalis

namespace engine {
namespace {

TEST(TypeName, JoinsNamespacesWithDots)
{
    EXPECT_EQ(TypeName<GameManager>(), "GameManager");
    EXPECT_EQ(TypeName<Orvalis::AudioManager>(), "Orvalis.AudioManager");
    EXPECT_EQ(TypeName<Orvalis::Inner::Deep>(), "Orvalis.Inner.Deep");
}

} // namespace
} // namespace engine
