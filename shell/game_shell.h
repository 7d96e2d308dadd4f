#pragma once

#include "levelmap/level_map.h"
#include "shell/earn_coins_panel.h"
#include "shell/level_unlock_panel.h"
#include "shell/lifecycle.h"
#include "shell/main_menu.h"

namespace lumora {

/// The root of the game. It owns the shell's parts and the level map, and joins them up.
class GameShell final : private ShellForMap {
public:
    /// Puts the root of `movie` on the stage and starts the intro.
    GameShell(Stage& stage, Services& services, const Settings& settings, Random& random,
              const std::shared_ptr<const Movie>& movie, ControllerTable controllers,
              Digests digests);

    /// The controller of the level on screen, if there is one.
    LevelController* levelOnScreen() const { return map_ ? map_->levelOnScreen() : nullptr; }

private:
    void setUpMenu();
    void armPopups();
    /// Shows the offline notice, or hides it.
    void gettime1();

    int totalCoins() const override { return wallet_.totalCoins(); }
    void addCoins(int coins) override;
    void earnCoins() override { offers_.earnCoins(JUST_EARN_COINS, menu_.selectedGameId()); }
    const std::string& languge() const override { return shell_.languge; }
    bool bgsoundon() const override { return shell_.save.bgsoundon; }
    void rateusFun() override { shell_.links.Ratingfun1(); }
    void Moregamesfun() override { shell_.links.Moregamesfun(); }
    void getlabelval(const std::string&) override { gettime1(); }

    void updateCoins() override { wallet_.updateCoins(); }
    void popMcFun() override { lifecycle_.popMcFun(); }
    void VisFun() override { menu_.VisFun(); }
    void androidfun() override { shell_.present(root_["Emc"]); }
    void gettime3() override { offers_.gettime3(); }
    void levelUnlockFun(std::function<void(bool)> callback) override;
    void hideLevelUnlock() override { levelUnlock_.hide(); }
    void setBgsoundon(bool on) override { shell_.save.set(shell_.save.bgsoundon, on); }
    bool isRandomLevel() const override { return shell_.save.isRandomLevel; }
    void setRandomLevel() override { shell_.save.setAndStore(shell_.save.isRandomLevel, true); }
    void setFinishedCount(int count) override;

    Stage& stage_;
    OwnedClip root_;
    ControllerTable controllers_;
    MovieLoader movies_;
    ShellContext shell_;
    Lifecycle lifecycle_;
    Wallet wallet_;
    LevelUnlockPanel levelUnlock_;
    EarnCoinsPanel offers_;
    MainMenu menu_;
    std::optional<LevelMap> map_;  ///< from the first sight of the menu on
    MovieLoader::Load promotion_;
};

}  // namespace lumora
