#pragma once

#include <string>

namespace lumora {

/// The built-in endpoints, links and account ids. Bases and hosts are HTTPS addresses that end in
/// "/".
struct Settings {
    std::string levelServer;
    std::string timeServer;
    std::string advertHost;  ///< of the promotion movie

    std::string storeHost;
    std::string storeId;
    std::string publisherName;
    std::string developerPage;  ///< in the other store
    std::string supportAddress;
    std::string promotionPage;
    std::string helpPage;
    std::string portalHost;    ///< walkthroughs and the game's own page
    std::string portalGameId;  ///< the game's page there
    std::string googleHost;
    std::string facebookHost;
    std::string twitterHost;
    std::string photoProfilePage;

    std::string advertAppId;
    std::string rewardedVideoUnitId;
    std::string shareAppId;
};

}  // namespace lumora
