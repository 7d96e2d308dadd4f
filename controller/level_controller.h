#pragma once

#include <functional>
#include <memory>

#include "controller/host.h"
#include "platform/services/amf3.h"

namespace lumora {

inline constexpr int LEVEL_COUNT = 108;

/// A level as the map and the shell see it.
class LevelController {
public:
    virtual ~LevelController() = default;

    /// Reads the level's save file and hooks the labels of the scene, which the caller keeps alive
    /// and then sends to "add". The scene's movie supplies the sound effects.
    virtual void init(const Clip& gameMc) = 0;
    /// Writes the level save record to its file.
    virtual void saveData() = 0;
    /// The level save record as it is now, written or not.
    virtual const amf3::Object& record() const = 0;
    /// Ends play as the level leaves the screen: the play timer and every delay stop, the scene
    /// goes to "start", `pausevar` and `sount` are cleared and the scene takes input again.
    virtual void leave() = 0;
    /// Starts the music again after a pause, if the game screen is up.
    virtual void soundreset() = 0;
    /// Shows the balance on the level's screen, after coins were earned or spent over it.
    virtual void updateCoins() = 0;

    /// While true the play timer stands still.
    bool pausevar = false;
};

/// The class table: makes the controller of a level, from 1 to `LEVEL_COUNT`.
using ControllerTable =
    std::function<std::unique_ptr<LevelController>(int level, const LevelHost&)>;

}  // namespace lumora
