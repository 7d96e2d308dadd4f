/*
 * Builds the content that the tests play: the shared content, with the digests of downloaded
 * levels and the maker of controllers replaced. One small movie answers the level downloads, so a
 * single digest fits them all.
 */
#include "shell_fixture.h"

#include "platform/services/digest.h"
#include "platform/timeline/movie_file.h"

namespace lumora {

int ProbeLevel::finish(int seconds) {
    scene.gotoAndStop("cong");
    const int coins = host.map.getCoinsFromTime(seconds, ORRINS_MIN_WAIT_TIME,
                                                host.map.checkThisLevelAlreadyPlayed());
    host.shell.addCoins(coins);
    return coins;
}

// probeContent runs before player exists; its lambda stores this and later touches just level and
// levelsMade.
ShellTest::ShellTest() : player(probeContent()) {
    system.http.scripted[DOWNLOAD] = {levelMovie()};
}

const Bytes& ShellTest::levelMovie() {
    // The symbols nest by index: 2 holds 1, which holds 0.
    static const Bytes file = writeMovie(
        {.symbols = {{.frameCount = 4, .labels = {{"add", 2}, {"start", 3}, {"cong", 4}}},
                     {.children = {{.name = "gameMc", .content = SymbolId{0}}}},
                     {.children = {{.name = "gamecontainer", .content = SymbolId{1}}}}},
         .root = SymbolId{2}});
    return file;
}

GameContent ShellTest::probeContent() {
    GameContent content = sharedContent();
    for (int number = 2; number <= LEVEL_COUNT; ++number) {
        content.digests["orrin" + std::to_string(number)] = sha256(levelMovie());
    }
    content.controllers = [this](int, const LevelHost& host) {
        auto made = std::make_unique<ProbeLevel>(host);
        // The app owns the controller, so this pointer lasts only until the app drops the level.
        level = made.get();
        ++levelsMade;
        return made;
    };
    return content;
}

}  // namespace lumora
