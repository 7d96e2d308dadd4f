#pragma once

#include <gmock/gmock.h>

#include "tests/support/player.h"

namespace lumora {

/// A controller with no game in it, which shows what the shell and the map do to a level.
struct ProbeLevel final : LevelController {
    explicit ProbeLevel(const LevelHost& host) : host(host) {}

    void init(const Clip& gameMc) override {
        scene = gameMc;
        scene.addFrameScript(2, [this] { scene.gotoAndStop("start"); });
    }
    void saveData() override { ++saves; }
    const amf3::Object& record() const override { return data; }
    void leave() override { scene.gotoAndStop("start"); }
    void soundreset() override { ++resumes; }
    void updateCoins() override {
        scene["txtCoins"].setText(std::to_string(host.shell.totalCoins()));
    }
    /// Does what a level's ending does, and gives the reward.
    int finish(int seconds);

    LevelHost host;
    Clip scene;
    amf3::Object data;
    int saves = 0;
    int resumes = 0;
};

/// The app with its real screens. Every level that is downloaded is one small movie of the tests'
/// own, and every controller a `ProbeLevel`.
class ShellTest : public ::testing::Test {
protected:
    static constexpr const char* TIME = "GetDate1.php";
    static constexpr const char* DOWNLOAD = "Android/Ravelle/new/orrin";
    static inline const std::string EARN = "mcEarnCoinsContainer.mcEarnCoins.";
    static inline const std::string UNLOCK = "mcLevelSectionContainer.mcLevelSection.";

    ShellTest();

    static const Bytes& levelMovie();

    /// Paths start at the shell.
    Clip at(const std::string& path) const { return player.shell().find(path); }
    bool shown(const std::string& path) const { return at(path).shown(); }
    void click(const std::string& path) { player.click(at(path)); }
    /// A value of the app save file; null when it has none.
    amf3::Value saved(const std::string& key) const { return player.savedRecord()[key]; }
    int savedCoins() const { return saved("tcoin").toInt(); }
    void pressKey(Device::Key key) { system.device.listener.keyDown(key); }

    ProbeLevel* level = nullptr;  ///< the last one made
    int levelsMade = 0;
    Player player;
    FakeSystem& system = player.system;

private:
    GameContent probeContent();
};

}  // namespace lumora
