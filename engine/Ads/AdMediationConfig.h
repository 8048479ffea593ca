// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Ads/AdLoadOutcome.h"
#include "engine/Data/Field.h"

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

// One advert's copy in one language, in the same order as AdMediationConfig::advertImages.
struct AdvertCopy {
    std::string title;
    std::string tagline;
    std::string action;

    static constexpr auto fields =
        std::tuple{Field{"title", &AdvertCopy::title}, Field{"tagline", &AdvertCopy::tagline},
                   Field{"action", &AdvertCopy::action}};
};

// The advert screen's own words in one language. "{0}" in a countdown stands for the seconds left.
struct AdvertTexts {
    std::string language;
    std::string sponsored;
    std::string skipIn;
    std::string rewardIn;
    std::string rewardEarned;
    std::vector<AdvertCopy> adverts;

    static constexpr auto fields = std::tuple{Field{"language", &AdvertTexts::language},
                                              Field{"sponsored", &AdvertTexts::sponsored},
                                              Field{"skipIn", &AdvertTexts::skipIn},
                                              Field{"rewardIn", &AdvertTexts::rewardIn},
                                              Field{"rewardEarned", &AdvertTexts::rewardEarned},
                                              Field{"adverts", &AdvertTexts::adverts}};
};

// How the ad-mediation stand-in behaves, as shipped in assets/Ads/AdMediationConfig.json or the file
// named by $PIBO_AD_CONFIG: the application keys, how often and how fast loads fill, how long an advert
// runs, and what it shows. Tests set `scriptedLoads` to decide request by request.
struct AdMediationConfig {
    std::string androidKey;
    std::string iosKey;
    // Seconds from Init to the completion event; the event never comes when `completesInitialization`
    // is false (a device whose SDK hangs).
    float initializationSeconds = 0.5f;
    bool completesInitialization = true;
    // The share of loads that fill, 0 to 1, for loads past the scripted ones.
    float fillRate = 1.0f;
    float loadSeconds = 1.0f;
    // One outcome per load request, in order, before the fill rate decides.
    std::vector<AdLoadOutcome> scriptedLoads;
    float advertSeconds = 15.0f;
    // When the close control appears. Closing a rewarded advert before its countdown ends forfeits it.
    float skipAfterSeconds = 5.0f;
    // Negative: the reward is reported as the countdown ends. Otherwise it is reported this many seconds
    // after the player closes a completed rewarded advert, as networks that confirm rewards on their
    // servers do.
    float rewardAfterCloseSeconds = -1.0f;
    std::vector<std::string> advertImages;
    std::vector<AdvertTexts> texts;

    static constexpr auto fields =
        std::tuple{Field{"androidKey", &AdMediationConfig::androidKey},
                   Field{"iosKey", &AdMediationConfig::iosKey},
                   Field{"initializationSeconds", &AdMediationConfig::initializationSeconds},
                   Field{"completesInitialization", &AdMediationConfig::completesInitialization},
                   Field{"fillRate", &AdMediationConfig::fillRate},
                   Field{"loadSeconds", &AdMediationConfig::loadSeconds},
                   Field{"scriptedLoads", &AdMediationConfig::scriptedLoads},
                   Field{"advertSeconds", &AdMediationConfig::advertSeconds},
                   Field{"skipAfterSeconds", &AdMediationConfig::skipAfterSeconds},
                   Field{"rewardAfterCloseSeconds", &AdMediationConfig::rewardAfterCloseSeconds},
                   Field{"advertImages", &AdMediationConfig::advertImages},
                   Field{"texts", &AdMediationConfig::texts}};

    // Fails when the file cannot be read or is not a JSON object; wrong fields keep their defaults.
    static Result<AdMediationConfig> Load(const std::filesystem::path& path);
    // $PIBO_AD_CONFIG when set, else the shipped record.
    static std::filesystem::path DefaultPath();

    // The texts for a language ("es"), else the first listed; null when none is listed.
    const AdvertTexts* TextsFor(const std::string& language) const;
};

} // namespace engine
