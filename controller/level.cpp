/*
 * Gives the parts of a level one shared scene, host, save record and owner of delays. `beginPlay`
 * creates the clip on which `after` and `every` hang their steps, so it must run before them, and
 * `endPlay` drops that clip again. In between, `beginExit` shuts input off and makes `enabletrue`
 * do nothing.
 */
#include "controller/level.h"

#include "controller/languages.h"

namespace lumora {
namespace {

constexpr double volumse = 1;

}  // namespace

// The record takes its storage from `this->host`, because the parameter of that name has already
// been moved from. Members initialise in declaration order, so `host` must stay declared ahead of
// `record`.
Level::Level(const Sheet& sheet, LevelHost host, Clip gameMc)
    : sheet(sheet),
      host(std::move(host)),
      gameMc(std::move(gameMc)),
      record(this->host.services.storage, sheet.saveFile) {}

void Level::beginPlay() {
    play_ = host.stage.createEmpty();
    // The sound setting is read once per play; `playsound` tests this copy.
    effctsound = host.shell.bgsoundon();
}

void Level::endPlay() {
    play_ = {};
    // Without this reset `enabletrue` would stay without effect in the next play.
    exiting_ = false;
}

void Level::after(Milliseconds delay, Script step) const {
    play_.after(delay, std::move(step));
}

void Level::every(Milliseconds interval, Script step) const {
    play_.every(interval, std::move(step));
}

void Level::enablefalse() const {
    gameMc.setInputEnabled(false);
}

void Level::enabletrue() const {
    if (!exiting_) gameMc.setInputEnabled(true);
}

void Level::beginExit() {
    exiting_ = true;
    enablefalse();
}

void Level::playsound(std::string_view name) const {
    if (effctsound) host.services.audio.playEffect(gameMc.movie(), name, volumse);
}

void Level::updateCoins() const {
    for (const char* field : {"txtCoins", "txtCoins1"})
        gameMc[field].setText(std::to_string(host.shell.totalCoins()));
}

void Level::showFeedLine(bool show) const {
    for (const char* part : {"mcNewGameInfotxt", "mcNewGameInfo", "bar"})
        gameMc[part].setVisible(show);
}

void Level::translate(const Clip& clip) const {
    showLanguage(clip, host.shell.languge());
}

OwnedClip Level::addSkinClip(const std::string& symbol, const Clip& parent, Point position) const {
    OwnedClip clip = host.stage.create(host.skins, skinned(symbol), symbol);
    clip.setPosition(position);
    parent.addChild(clip);
    return clip;
}

std::string Level::skinned(const std::string& name) const {
    return sheet.secondSkin() ? name + "_1" : name;
}

}  // namespace lumora
