#pragma once

#include "controller/host.h"
#include "controller/level_record.h"
#include "controller/sheet.h"

namespace lumora {

/// What all the parts of a level controller work on, with the few operations that they all use.
class Level {
public:
    Level(const Sheet& sheet, LevelHost host, Clip gameMc);

    /// Play has begun: delays can run, and the effects follow the app's sound setting.
    void beginPlay();
    /// Ends every delay of play.
    void endPlay();
    /// Runs a step later, unless play has ended by then.
    void after(Milliseconds delay, Script step) const;
    void every(Milliseconds interval, Script step) const;

    /// Turns the scene's input off and on. Once the exit has begun it stays off.
    void enablefalse() const;
    void enabletrue() const;
    void beginExit();
    bool exiting() const { return exiting_; }

    void playsound(std::string_view name) const;
    /// Writes the coin balance on the screen.
    void updateCoins() const;
    /// Shows the HUD's parts that belong to rooms, or hides them.
    void showFeedLine(bool show) const;
    /// Sends every text clip in and under `clip` to the app's language.
    void translate(const Clip& clip) const;
    /// Makes a clip of one of the skin's symbols and adds it to `parent`.
    OwnedClip addSkinClip(const std::string& symbol, const Clip& parent, Point position) const;
    /// A name that the second skin has its own form of.
    std::string skinned(const std::string& name) const;

    const Sheet& sheet;
    const LevelHost host;
    const Clip gameMc;
    LevelRecord record;
    bool effctsound = false;

private:
    OwnedClip play_;  // owns the delays
    bool exiting_ = false;
};

}  // namespace lumora
