/*
 * Sends device notices and keys to the running app and checks what they do to the level and the
 * save file. The tests call the fake device's listener directly, and the counters in ProbeLevel
 * show how often the level was saved or resumed.
 */
#include "shell_fixture.h"

namespace lumora {
namespace {

using Interruptions = ShellTest;
using enum Device::Key;

TEST_F(Interruptions, PauseAndSaveTheLevelUntilThePlayerContinues) {
    player.startToLevel(59);
    const Device::Listener& notices = system.device.listener;
    int count = 0;
    // The three notices must act alike. Each round saves and resumes once, so both counts equal
    // the number of rounds.
    for (const Script& notice : {notices.idle, notices.deactivated, notices.exiting}) {
        system.audio.music = "playing";
        notice();
        EXPECT_TRUE(level->pausevar);
        EXPECT_EQ(level->saves, ++count);
        EXPECT_EQ(system.audio.music, "");
        click("game1.popupmc.continu");
        EXPECT_FALSE(level->pausevar);
        EXPECT_EQ(level->resumes, count);
        EXPECT_FALSE(shown("game1.popupmc"));
    }
}

TEST_F(Interruptions, OnlyALevelOnScreenIsAutosavedOrPaused) {
    player.startToLevel(59);
    player.wait(118s);
    EXPECT_EQ(level->saves, 2);
    level->host.map.rootcallfunction();
    player.wait(60s);
    system.device.listener.idle();
    // One save more than before covers leaving, a minute on the map and the idle notice together;
    // further autosaves would exceed it.
    EXPECT_EQ(level->saves, 3);
    player.pickLevel(59);
    EXPECT_FALSE(shown("game1.popupmc"));
}

TEST_F(Interruptions, TheBackKeyNeedsAnExtraPressAfterTheDialogsOwnClose) {
    player.startToLevel(59);
    pressKey(Back);
    EXPECT_TRUE(level->pausevar);
    click("exit_Mc.continu");
    EXPECT_FALSE(level->pausevar);
    // After the dialog was closed by its own button, the first press does nothing, the second
    // opens it and the third closes it.
    for (const bool dialog : {false, true, false}) {
        pressKey(Back);
        EXPECT_EQ(shown("exit_Mc"), dialog);
        EXPECT_EQ(level->pausevar, dialog);
    }
}

TEST_F(Interruptions, AnyKeyStopsTheTimerOnAHandheldOnly) {
    player.startToLevel(59);
    // The processor decides whether this is a handheld, and it is changed here while the level
    // runs.
    system.device.processor = "x86";
    pressKey(Back);
    EXPECT_FALSE(level->pausevar);
    system.device.processor = "ARM";
    pressKey(Other);
    EXPECT_TRUE(level->pausevar);
    EXPECT_FALSE(shown("exit_Mc") || shown("game1.popupmc"));
}

TEST_F(Interruptions, AnOrderlyEndKeepsTheSoundSetting) {
    player.startToMap();
    click("game1.muteBtn");
    // Clicking does not write the setting; it reaches the file at the orderly end.
    EXPECT_TRUE(saved("bgsoundon").isNull());
    player.exit();

    player.startToMap();
    EXPECT_EQ(at("game1.muteBtn").currentFrame(), 2);
    click("game1.muteBtn");
    pressKey(Back);
    click("exit_Mc.quit");
    EXPECT_TRUE(system.device.hasQuit);
    EXPECT_TRUE(saved("bgsoundon").toBool());
}

TEST_F(Interruptions, AnOrderlyEndWritesOnlyWhatIsUnwritten) {
    player.start();
    player.exit();
    // Nothing changed, so not even an empty record may appear.
    EXPECT_TRUE(system.storage.files.empty());

    player.startToMenu();
    system.storage.full = true;
    // The reward cannot be written while the storage is full. It has to stay pending, so that exit
    // writes the 20 coins once there is room.
    system.adverts.listener.rewarded();
    system.storage.full = false;
    player.exit();
    EXPECT_EQ(savedCoins(), 20);
}

}  // namespace
}  // namespace lumora
