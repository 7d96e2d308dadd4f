/*
 * Builds the root clip and the parts of the shell around it, and joins them through small
 * callbacks, so that one part can set off another without holding a reference to it. The
 * constructor only gets as far as the intro; the panels are armed and the level map is made when
 * the root reaches frame 3. From then on the map calls back through the ShellForMap overrides,
 * which mostly hand the call to one part. Until then levelOnScreen() gives null.
 */
#include "shell/game_shell.h"

#include "shell/promotion.h"
#include "shell/title.h"

namespace lumora {
namespace {

constexpr int MENU_FRAME = 3;

}  // namespace

// Members are built in the order of their declaration, so root_ comes before movies_ and shell_,
// which take it, and shell_ before the parts that refer to it. The callbacks name later members
// such as offers_ and map_, so no part may call one from its own constructor.
GameShell::GameShell(Stage& stage, Services& services, const Settings& settings, Random& random,
                     const std::shared_ptr<const Movie>& movie, ControllerTable controllers,
                     Digests digests)
    : stage_(stage),
      root_(stage.create(movie, movie->root, "shell")),
      controllers_(std::move(controllers)),
      movies_(services.package, services.http, std::move(digests), root_),
      shell_(root_, services, settings, random),
      lifecycle_(shell_, stage.create(movie, "popupMc1", "popupmc"),
                 [this] { return levelOnScreen(); }),
      wallet_(shell_,
              [this] {
                  if (LevelController* level = levelOnScreen()) level->updateCoins();
              }),
      levelUnlock_(shell_, wallet_,
                   [this] { offers_.earnCoins(LEVEL_ENTRY_EARN_COINS, menu_.selectedGameId()); }),
      offers_(
          shell_, wallet_, [this] { lifecycle_.continueFun(); },
          [this] { levelUnlock_.enoughCoinsAvailble_levelSelection(); }),
      menu_(shell_, wallet_, [this] { map_->randomLevelFun(); }) {
    stage.root().addChild(root_);
    // Registered before the intro starts, so the script is in place when the root gets to the
    // frame.
    root_.addFrameScript(MENU_FRAME, [this] { setUpMenu(); });
    playIntroAndTitle(shell_);
}

void GameShell::setUpMenu() {
    gettime1();
    offers_.setUp();
    menu_.setUp();
    levelUnlock_.hide();
    armPopups();
    root_["earnbtn"].arm(Pointer::Press, [this] { earnCoins(); });
    root_["androidbtn"].arm(Pointer::Click, [this] { androidfun(); });
    map_.emplace(root_["game1"], MapHost{.stage = stage_,
                                         .services = shell_.services,
                                         .settings = shell_.settings,
                                         .skins = root_.movie(),
                                         .controllers = controllers_,
                                         .movies = movies_,
                                         .timeServer = shell_.timeServer,
                                         .links = shell_.links,
                                         .record = shell_.save,
                                         .shell = *this,
                                         .mcLoadMC = root_["mcLoadMC"],
                                         .popupmc = lifecycle_.popupmc()});
    // promotion_ is the last member and so the first destroyed, while the shell_ that its
    // callbacks refer to still exists.
    promotion_ = loadPromotion(shell_, stage_, movies_);
    shell_.present(root_);
}

void GameShell::armPopups() {
    const auto closer = [this](const Clip& popup) {
        // Captures a copy of the clip, because the reference points to a local of armPopups() and
        // the script runs long after that.
        return [this, popup] {
            lifecycle_.continueFun();
            popup.hide();
        };
    };

    const Clip gift_Mc = root_["gift_Mc"];
    gift_Mc["closebtn"].arm(Pointer::Click, closer(gift_Mc));
    gift_Mc["collect_btn"].arm(Pointer::Click, [this, close = closer(gift_Mc)] {
        // Resumes the game and hides the gift before the coin offer opens.
        close();
        earnCoins();
    });

    const Clip Emc = root_["Emc"];
    Emc.hide();
    Emc["quit"].arm(Pointer::Press, closer(Emc));
    Emc["closebtn"].arm(Pointer::Click, closer(Emc));
    Emc["android"].arm(Pointer::Click, [this, Emc] {
        Emc.hide();
        Moregamesfun();
    });
}

void GameShell::gettime1() {
    // Reads the connection at the moment of the call, so the notice changes only when this runs
    // again.
    root_["Internet"].setVisible(!shell_.services.device.networkConnected());
}

void GameShell::addCoins(int coins) {
    // This changes the balance in memory alone; updateCoins() then shows and stores it.
    wallet_.add(coins);
    wallet_.updateCoins();
}

void GameShell::levelUnlockFun(std::function<void(bool)> callback) {
    levelUnlock_.levelUnlockFun(std::move(callback));
}

void GameShell::setFinishedCount(int count) {
    shell_.save.setAndStore(shell_.save.series(1).gCount, count);
    // The count is already stored here. Completing the first series opens the second, and a
    // smaller count leaves the series as it was.
    if (count == LEVEL_COUNT) menu_.OrrinFin();
}

}  // namespace lumora
