/*
 * Plays through the ways to earn and spend coins on the app's screens, with scripted network,
 * share and advert services. Most checks read the balance from the saved record, so a reward that
 * was shown but not stored would fail. Amounts recur between tests: the gift pays 100, a share 50
 * and a video 20, while a level costs 100.
 */
#include <limits>

#include "shell_fixture.h"

namespace lumora {
namespace {

class Coins : public ShellTest {
protected:
    // Starts the app anew, so whatever a test expects to survive a second call must come from the
    // save file.
    void openOffers() {
        player.startToMenu();
        click("earnbtn");
    }
};

TEST_F(Coins, TheGiftPaysOnceIn24HoursOfServerTime) {
    openOffers();
    click(EARN + "mcGiftBox.btnGiftBox");
    EXPECT_EQ(savedCoins(), 100);
    EXPECT_EQ(system.http.requested.back(),
              "https://game.example.com/games/GetDate1.php?id=1600000000123");

    // The device clock leaps far ahead while the server moves on by 86,399.9 seconds. The gift
    // must stay shut, so neither the device's time nor rounding up the fraction may count.
    system.device.unixTime += 200'000'000;
    system.http.scripted[TIME] = {
        bytesOf(std::to_string(system.http.serverTime + 86'399) + ".9\n")};
    openOffers();
    EXPECT_FALSE(shown("Internet"));
    click(EARN + "mcGiftBox");
    EXPECT_TRUE(shown(EARN + "mcGiftNotFound"));
    click(EARN + "mcGiftNotFound.btnClose");

    // Without the script the fake answers with its own serverTime again, now exactly 24 hours
    // after the first gift, which is enough.
    system.http.scripted.erase(TIME);
    system.http.serverTime += 86'400;
    // This time the offers are opened from the map, whose own coin text must follow the balance.
    click("mcGame1");
    click("gift_Mc.collect_btn");
    click(EARN + "mcGiftBox.btnGiftBox");
    EXPECT_EQ(savedCoins(), 200);
    EXPECT_EQ(at("game1.txtCoins").text(), "200");
}

TEST_F(Coins, AReplyThatIsNoTimePaysNothingAndKeepsTheStoredTime) {
    // Among these are a number followed by words, a text that some parsers accept as a number, and
    // 2147483648, one more than a 32-bit integer holds.
    const std::vector<FakeHttp::Reply> replies{{bytesOf("<html>Log in</html>")}, {bytesOf("")},
                                               {bytesOf("12 monkeys")},          {bytesOf("nan")},
                                               {bytesOf("2147483648")},          {.error = 503},
                                               {.error = Http::Unreachable}};
    // A recognisable old time: a bad reply that overwrote it would shift the start of the 24
    // hours.
    player.presetSave({{"numLastGiftOpenTime", 5000}});
    for (const FakeHttp::Reply& reply : replies) {
        SCOPED_TRACE(std::string(reply.body.begin(), reply.body.end()));
        system.http.scripted[TIME] = reply;
        openOffers();
        click(EARN + "mcGiftBox.btnGiftBox");
        EXPECT_TRUE(shown("Internet"));
        EXPECT_EQ(at(EARN + "mcGiftBox").currentFrame(), 1);
        EXPECT_EQ(savedCoins(), 0);
        EXPECT_EQ(saved("numLastGiftOpenTime").toInt(), 5000);
    }
}

TEST_F(Coins, AnOpeningGiftOutlastsOtherRewardsAndAClosedPanel) {
    openOffers();
    // The second tap lands while the box is still opening and must not start another reward.
    player.tap(at(EARN + "mcGiftBox"));
    player.tap(at(EARN + "mcGiftBox"));
    player.wait(1s);
    for (const std::string& path :
         {EARN + "mcTwitterShare", EARN + "btnClose", std::string("earnbtn"), EARN + "btnClose"}) {
        player.tap(at(path));
    }
    // The share's 50 is already saved while the gift is still opening. Settling lets it finish,
    // and 50 + 100 gives 150, so the double tap paid once.
    EXPECT_EQ(savedCoins(), 50);
    player.settle();
    EXPECT_EQ(savedCoins(), 150);
}

TEST_F(Coins, ShareOffersPayOnceAndGoogleNever) {
    openOffers();
    // An unsuccessful share must leave the offer open, as the later successful one still has to
    // pay.
    for (const auto result : {ShareDialog::Result::Cancelled, ShareDialog::Result::Failed}) {
        click(EARN + "mcFBShare.btnFBShare");
        system.share.answer(result);
    }
    click(EARN + "mcGoogleShare.btnGoogleShare");
    EXPECT_EQ(savedCoins(), 0);

    click(EARN + "mcFBShare.btnFBShare");
    system.share.answer(ShareDialog::Result::Shared);
    // A repeated answer from the dialog pays nothing: one Facebook share and one Twitter share
    // make 100.
    system.share.answer(ShareDialog::Result::Shared);
    click(EARN + "mcTwitterShare.btnTwitterShare");
    EXPECT_EQ(savedCoins(), 100);

    openOffers();
    // After a new start the used offers stand on frame 2 and clicking them again adds nothing.
    for (const char* offer : {"mcFBShare", "mcTwitterShare"}) {
        EXPECT_EQ(at(EARN + offer).currentFrame(), 2);
        click(EARN + offer);
    }
    EXPECT_EQ(savedCoins(), 100);
}

TEST_F(Coins, AVideoPaysOnlyForItsReward) {
    openOffers();
    system.adverts.ready = false;
    click(EARN + "mcWatchVideo");
    EXPECT_EQ(at("txtInfo").text(), "rewardedVideo not ready");
    EXPECT_EQ(system.adverts.requests, 2);

    system.adverts.ready = true;
    click(EARN + "mcWatchVideo");
    EXPECT_EQ(system.adverts.shown, 1);
    EXPECT_FALSE(shown("LoaderAnim"));
    // Neither showing the video nor its end pays; the reward notice alone adds the 20.
    system.adverts.listener.ended();
    EXPECT_EQ(savedCoins(), 0);
    system.adverts.listener.rewarded();
    EXPECT_EQ(savedCoins(), 20);
    EXPECT_EQ(system.adverts.requests, 4);
}

TEST_F(Coins, TheBalanceStopsAtItsLargestValue) {
    constexpr int LARGEST = std::numeric_limits<std::int32_t>::max();
    // Ten below the limit, so the share's 50 would overflow if it were simply added.
    player.presetSave({{"tcoin", LARGEST - 10}});
    openOffers();
    click(EARN + "mcTwitterShare.btnTwitterShare");
    EXPECT_EQ(savedCoins(), LARGEST);
}

TEST_F(Coins, APlayerShortOfThePriceEarnsItAndComesBackToPay) {
    // Twenty short of the price, which is exactly one video.
    player.presetSave({{"tcoin", 80}});
    player.startToMap();
    player.pickLevel(7);
    click(UNLOCK + "btnConfirm");
    click(EARN + "btnClose");
    EXPECT_FALSE(shown("mcLevelSectionContainer"));

    click("game1.icon_clip2");
    click(UNLOCK + "btnConfirm");
    // The reward brings the balance to 100, which closes the earning panel and brings back the
    // offer for level 7.
    system.adverts.listener.rewarded();
    EXPECT_FALSE(shown("mcEarnCoinsContainer"));
    click(UNLOCK + "btnConfirm");
    EXPECT_TRUE(player.scene());
    // The dot keeps longer numbers such as orrin70 from being counted.
    EXPECT_EQ(system.http.count("orrin7."), 1);
    EXPECT_EQ(savedCoins(), 0);
    EXPECT_TRUE(saved("isSWaitingTimeRemove_level_7").toBool());

    // Five videos earn 100, the full price again, yet the offer must not return.
    for (int video = 0; video < 5; ++video) system.adverts.listener.rewarded();
    EXPECT_FALSE(shown("mcLevelSectionContainer")) << "the level is already paid for";
}

TEST_F(Coins, AnOfferThatComesBackOverAnotherLevelOpensItsOwn) {
    player.presetSave({{"tcoin", 80}});
    player.startToMap();
    player.pickLevel(7);
    click(UNLOCK + "btnConfirm");
    click(EARN + "btnClose");
    // Level 59 is open from the start, so it is the last one picked when the reward brings back
    // the offer for level 7. Confirming must still pay for 7.
    player.pickLevel(59);
    system.adverts.listener.rewarded();
    click(UNLOCK + "btnConfirm");
    EXPECT_TRUE(saved("isSWaitingTimeRemove_level_7").toBool());
    EXPECT_EQ(levelsMade, 1);
}

}  // namespace
}  // namespace lumora
