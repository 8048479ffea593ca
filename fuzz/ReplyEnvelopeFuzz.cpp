// SPDX-License-Identifier: MIT
// A backend reply body as the game reads it: the envelope, then each operation's record in its data.
#include "fuzz/FuzzSupport.h"

#include "engine/Data/JsonRecord.h"
#include "framework/Base/Request.h"
#include "framework/Management/Achievement/AchievementResponse.h"
#include "framework/Management/Status/StatusResponse.h"
#include "framework/Management/Storage/StorageResponse.h"
#include "framework/Management/User/UserResponse.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string body(reinterpret_cast<const char*>(data), size);
    Orvalis::Request::Response envelope = Orvalis::Request::Read(body);

    engine::JsonRecord::FromText<Orvalis::StatusResponse>(envelope.data);
    engine::JsonRecord::FromText<Orvalis::UserResponse>(envelope.data);
    engine::JsonRecord::FromText<Orvalis::AchievementResponse>(envelope.data);
    engine::JsonRecord::FromText<Orvalis::StorageResponse>(envelope.data);

    // What was read is what the game would send on or keep: written and read again it is the same.
    Orvalis::Request::Response again = Orvalis::Request::Read(engine::JsonRecord::ToText(envelope));
    fuzz::Require(again.success == envelope.success, "envelope success survives a round trip");
    fuzz::Require(again.message == envelope.message, "envelope message survives a round trip");
    fuzz::Require(again.data == envelope.data, "envelope data survives a round trip");
    return 0;
}
