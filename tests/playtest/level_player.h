#pragma once

#include <filesystem>

#include "controller/sheet.h"
#include "platform/raster/camera.h"
#include "tests/support/player.h"

namespace lumora {

/// One level in play, with the actions and checks of docs/playtest.md. Paths start at the scene.
/// Every action ends with the scene at rest; one that cannot be done throws `PlayFailure`.
class LevelPlayer {
public:
    /// Starts the app, goes into the level and presses Play, or Continue if there is a saved game.
    /// The storage is empty unless `prepare`, which runs first, changes that; the content is the
    /// app's unless a test gives the level another controller.
    explicit LevelPlayer(int level, const std::function<void(Player&)>& prepare = {},
                         GameContent content = sharedContent());

    /// For what the actions below leave out, such as acting before the scene has come to rest.
    Player& player() { return player_; }
    const Sheet& sheet() const { return *sheet_; }

    // Looking; none of it presses anything.

    /// No clip when the scene has none at that path.
    Clip find(std::string_view path) const { return player_.scene().find(path); }
    /// Likewise, but it must be there.
    Clip need(std::string_view path) const;
    /// Whether there is a point at which the clip can be pressed.
    bool reachable(std::string_view path) const { return player_.pointOn(find(path)).has_value(); }
    std::string label() const { return player_.scene().currentLabel(); }
    int flag(std::string_view name) const;
    /// The items held, in slot order.
    std::vector<int> items() const;
    bool holds(int item) const;
    /// The stage as it is drawn now, 1600 by 960.
    Image shoot() { return camera_.shoot(player_.stage()); }
    /// Writes that picture as a PNG file, making its folder if need be.
    void shot(const std::filesystem::path& file);

    // Acting.

    /// From a room, clicks the arrows until that room shows.
    void room(std::string_view target);
    void click(std::string_view path, int count = 1);
    /// Clicks until the clip shows that frame.
    void turn(std::string_view path, int frame);
    void press(std::string_view path);
    void release();
    /// Scrolls the strip until the item can be pressed, and gives its slot.
    Clip slotOf(int item);
    /// Presses and releases the item's slot.
    void item(int item);
    /// Drags the item from its slot and lets go over the middle of the target.
    void drop(int item, std::string_view path);
    /// By the distance between the two middles.
    void drag(std::string_view path, std::string_view target);
    /// By stage units.
    void drag(std::string_view path, Point by);
    void wait(Milliseconds time);
    /// Ends the app in good order, starts it again, goes to the level and presses Continue.
    void restart();
    /// From the map: buys that level if it is still locked, goes in and presses Play.
    void goOnTo(int level);

private:
    const Sheet* sheet_;
    Player player_;
    Camera camera_{{1600, 960}};
};

}  // namespace lumora
