/*
 * Starts a real nginx with the documented configuration on a free port and fetches the built game
 * from it. The tests either let a simulated player draw its files from there or ask for paths that
 * must not be served.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <semaphore>
#include <thread>

#include "platform/desktop/curl_http.h"
#include "platform/services/build_folder.h"
#include "server/certificate.h"
#include "tests/playtest/auto_player.h"
#include "tests/playtest/level_player.h"
#include "tests/support/fixtures.h"

namespace lumora {
namespace {

// The port is left at zero, so the system picks a free one, which getsockname then reveals.
// Closing the probe frees it for nginx.
std::string freeAddress() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

/// nginx on the built tree and docs/nginx.conf, in which only the port is changed.
struct Nginx : testing::Test {
    void SetUp() override {
        std::ifstream file(LUMORA_SOURCE_DIR "/docs/nginx.conf");
        const std::string text(std::istreambuf_iterator<char>(file), {});
        // The link can't be made while something else has its name.
        std::filesystem::remove(folder.path / "www");
        std::filesystem::create_directory_symlink(buildFolder() / "www", folder.path / "www");
        // Another program may take the probed port before nginx binds it; nginx then ends,
        // and the next free port is tried. Only ours, with our certificate, answers 404 here.
        for (int start = 0; start < 5 && !nginx; ++start) {
            address = freeAddress();
            folder.put("nginx.conf", bytesOf(std::regex_replace(text, std::regex("listen 443"),
                                                                "listen " + address)));
            // As one process it keeps our user, who can read the build.
            nginx.emplace(std::vector<std::string>{"/usr/sbin/nginx", "-p", folder.path, "-c",
                                                   "nginx.conf", "-g",
                                                   "daemon off; master_process off;"});
            // Asks for the root until the expected 404 shows that nginx is up. At 50 ms a try this
            // lasts at least 10 s before the test fails with a line of nginx's output.
            for (int tries = 0; fetch("").error != 404; ++tries) {
                ASSERT_LT(tries, 200) << nginx->readLine();
                if (nginx->hasEnded()) break;
                std::this_thread::sleep_for(50ms);
            }
            // Emptying it lets the loop try another port; a server that still runs ends the loop.
            if (nginx->hasEnded()) nginx.reset();
        }
        ASSERT_TRUE(nginx) << "nginx found no free port";
    }

    /// By the app's own client, while the game's clock stands still.
    FakeHttp::Reply fetch(const std::string& path) {
        std::optional<FakeHttp::Reply> reply;
        const auto request = http.get("https://" + address + "/" + path, 8 << 20,
                                      {[](std::size_t, std::size_t) {},
                                       [&](Bytes body) { reply = {.body = std::move(body)}; },
                                       [&](int error) { reply = {.error = error}; }});
        while (!reply && mail.try_acquire_for(30s)) mailbox.deliver();
        // Throws if no answer came within 30 s.
        return reply.value();
    }

    // The player's HTTP is a fake that asks this function for its files, so what the game loads
    // comes from nginx.
    void connect(Player& player) {
        player.system.http.origin = [this](const std::string& path) { return fetch(path); };
    }

    ScratchFolder folder;
    Certificate certificate{folder.path};
    std::string address;
    std::optional<Process> nginx;
    std::counting_semaphore<> mail{0};
    Mailbox mailbox{[this] { mail.release(); }};
    CurlHttp http{mailbox, {certificate.file}};
};

TEST_F(Nginx, ServesALevelThePromotionAndTheTimeOfTheGift) {
    // The connection is made in the callback, which hands over the player before the level is
    // played.
    LevelPlayer level(2, [this](Player& player) { connect(player); });
    Player& player = level.player();
    playToTheEnd(level, {});
    EXPECT_TRUE(player.shell().find("mcc.promotion"));

    player.startToMenu();
    // Read before the gift is opened, so that the check below measures just the 100 coins it adds.
    const int coins = player.savedRecord()["tcoin"].toInt();
    player.click(player.shell()["earnbtn"]);
    player.click(player.shell().find("mcEarnCoinsContainer.mcEarnCoins.mcGiftBox"));
    EXPECT_EQ(player.savedRecord()["tcoin"].toInt(), coins + 100);
    // The saved time must be near the real one, which the game can learn from the server while its
    // own clock stands still.
    EXPECT_NEAR(player.savedRecord()["numLastGiftOpenTime"].toInt(), std::time(nullptr), 600);
}

TEST_F(Nginx, ServesNothingElse) {
    // In turn: the root, the key that lies beside the tree, a folder whose contents must not be
    // listed, and a file that does not exist.
    for (const char* path : {"", "key.pem", "Android/", "Android/Ravelle/new/orrin999.lum"})
        EXPECT_EQ(fetch(path).error, 404) << path;
}

}  // namespace
}  // namespace lumora
