// SPDX-License-Identifier: MIT
#include "engine/Storage/DeviceIdentifier.h"

#include "base/Paths.h"
#include "engine/Storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

// Checks that the identifier and its digest stay the same for one store, even after it is
// reopened, and differ between stores. Each installation is played by a store in a folder of its
// own, emptied first so that nothing from an earlier run is read back.
std::unique_ptr<KeyValueStore> FreshStore(const std::string& name)
{
    std::filesystem::path directory = Paths::DataDirectory() / "device" / name;
    std::filesystem::remove_all(directory);
    return KeyValueStore::Open(directory / "settings.sqlite").value();
}

TEST(DeviceIdentifier, StablePerInstallationAndNotTheMachineId)
{
    std::string first;
    {
        // This store closes at the end of the block, so the reopened one below can only know the
        // identifier from the file.
        auto store = FreshStore("one");
        first = DeviceIdentifier::Get(*store);
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(DeviceIdentifier::Get(*store), first);
    }
    auto reopened =
        KeyValueStore::Open(Paths::DataDirectory() / "device" / "one" / "settings.sqlite").value();
    EXPECT_EQ(DeviceIdentifier::Get(*reopened), first);

    auto otherInstallation = FreshStore("two");
    EXPECT_NE(DeviceIdentifier::Get(*otherInstallation), first);

    // The digest names the installation as steadily, and is not the identifier.
    const std::string digest = DeviceIdentifier::Digest(*reopened);
    EXPECT_EQ(digest.size(), 32u);
    EXPECT_EQ(DeviceIdentifier::Digest(*reopened), digest);
    EXPECT_NE(digest, first);
    EXPECT_NE(DeviceIdentifier::Digest(*otherInstallation), digest);

    std::ifstream machine("/etc/machine-id");
    std::string machineId;
    // Skipped where the machine has no such file or it is empty.
    if (machine >> machineId) {
        EXPECT_NE(first, machineId);
    }
}

} // namespace
} // namespace engine
