#pragma once

#include "controller/level_controller.h"
#include "controller/sheet.h"

namespace lumora {

/// The controller of every level: it plays the level's sheet on the scene of the level's movie.
class Ogamecontainer final : public LevelController {
public:
    /// The sheet outlives the controller.
    Ogamecontainer(const Sheet& sheet, LevelHost host);
    ~Ogamecontainer() override;

    void init(const Clip& gameMc) override;
    void saveData() override;
    const amf3::Object& record() const override;
    void leave() override;
    void soundreset() override;
    void updateCoins() override;

private:
    class Parts;

    const Sheet& sheet_;
    LevelHost host_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace lumora
