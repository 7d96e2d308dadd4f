/*
 * Builds the addresses that a level's buttons open and arms those buttons on the scene. `armLinks`
 * works for one screen at a time and calls `showLinks` for the button whose visibility depends on
 * the level's options. Handlers either call the map or the shell, or open an address that was put
 * together when they were armed. They refer to the level's host, so the level has to outlive them.
 */
#include "controller/level_links.h"

#include "platform/services/url.h"

namespace lumora {
namespace {

constexpr std::string_view Game_Name = "Grelmoor";

/// One key and its encoded value, as the portal's and the share pages' queries take them.
std::string query(std::string_view key, std::string_view value) {
    // Just the value is encoded, so a key must be plain text that needs no encoding.
    return std::string(key) + '=' + urlEncoded(value);
}

std::string WalkThrough_url(const Settings& settings, const Sheet& sheet) {
    return settings.portalHost + "walkthrough.php?" + query("id", std::to_string(sheet.number)) +
           '&' + query("game", Game_Name);
}

// Picks the page to share: the level's own walkthrough if the options say so, otherwise the page
// of the whole game.
std::string Game_url(const Settings& settings, const Sheet& sheet) {
    if (sheet.options.sharesWalkthrough) return WalkThrough_url(settings, sheet);
    // The game's page takes "games" as a bare key, without a value.
    return settings.portalHost + "play.php?games&" + query("id", settings.portalGameId) + '&' +
           query("game", Game_Name);
}

}  // namespace

void showLinks(const Clip& scene, const Options& options, LinkScreen screen) {
    // The start screen has no store developer button in any level.
    if (screen != LinkScreen::Start) scene["ios"].setVisible(options.developerButton);
}

void armLinks(const Level& level, LinkScreen screen) {
    const Clip& scene = level.gameMc;
    const LevelHost& host = level.host;
    const Settings& settings = host.settings;
    const Options& options = level.sheet.options;
    // The address is captured by value because some of the strings passed in are temporaries or
    // locals of `armLinks`, gone by the time a button is pressed.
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
    showLinks(scene, options, screen);
    if (screen != LinkScreen::Start)
        scene["ios"].arm(Pointer::Click, opens(settings.developerPage));

    // The walkthrough buttons use this page in every level, whatever `sharesWalkthrough` says;
    // that option affects the shared address alone.
    const std::string walkthrough = WalkThrough_url(settings, level.sheet);
    scene["WalkThroughMc"].arm(Pointer::Click, opens(walkthrough));
    scene["vhelp"]["backbtn"].arm(Pointer::Press, opens(walkthrough));

    // The finished address is encoded once more as it becomes a value inside another query. Left
    // plain, its own `&game=` part would be read as a parameter of the share page.
    const std::string shared = urlEncoded(Game_url(settings, level.sheet));
    scene["google_btn"].arm(
        Pointer::Press, opens(options.photoProfile ? settings.photoProfilePage
                                                   : settings.googleHost + "share?url=" + shared));
    scene["facebook_btn"].arm(
        Pointer::Press,
        opens(settings.facebookHost + "sharer.php?u=" + shared + '&' + query("t", Game_Name)));
    scene["twitter_btn"].arm(Pointer::Press, opens(settings.twitterHost + "home?status=" + shared));
}

}  // namespace lumora
