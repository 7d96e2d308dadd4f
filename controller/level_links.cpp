#include "controller/level_links.h"

#include "platform/services/url.h"

namespace lumora {
namespace {

constexpr std::string_view Game_Name = "Grelmoor";

}  // namespace

void armLinks(const Level& level) {
    const Clip& scene = level.gameMc;
    const LevelHost& host = level.host;
    const Settings& settings = host.settings;
    const Options& options = level.sheet.options;
    const auto opens = [&host](const std::string& url) {
        return [&host, url] { host.services.device.openLink(url); };
    };

    scene["Home_btn"].arm(Pointer::Press, [&host] { host.map.rootcallfunction(); });
    scene["earnbtn"].arm(Pointer::Press, [&host] { host.shell.earnCoins(); });
    scene["commentMc"].arm(Pointer::Click, [&host] { host.shell.rateusFun(); });
    scene["helpbtn"].arm(Pointer::Press, opens(settings.helpPage));

    const auto moreGames = [&host] { host.shell.Moregamesfun(); };
    scene["android"].arm(Pointer::Click, moreGames);
    scene["quorvanebtn"].arm(Pointer::Press, moreGames);
    scene["mcMoreGames"].arm(Pointer::Press, moreGames);
    if (options.publisherButton) scene["OSTWYN"].arm(Pointer::Press, moreGames);
    scene["ios"].setVisible(options.developerButton);
    scene["ios"].arm(Pointer::Click, opens(settings.developerPage));

    const std::string number = std::to_string(level.sheet.number);
    const std::string WalkThrough_url = settings.walkthroughBase + number;
    scene["WalkThroughMc"].arm(Pointer::Click, opens(WalkThrough_url));
    scene["vhelp"]["backbtn"].arm(Pointer::Press, opens(WalkThrough_url));

    const std::string Game_url = urlEncoded(settings.shareLinkBase + number);
    scene["google_btn"].arm(
        Pointer::Press,
        opens(options.photoProfile ? settings.photoProfilePage
                                   : settings.googleHost + "share?url=" + Game_url));
    scene["facebook_btn"].arm(
        Pointer::Press,
        opens(settings.facebookHost + "sharer.php?u=" + Game_url + "&t=" + urlEncoded(Game_Name)));
    scene["twitter_btn"].arm(Pointer::Press,
                             opens(settings.twitterHost + "home?status=" + Game_url));
}

}  // namespace lumora
