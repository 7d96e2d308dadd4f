/*
 * Turns paths and labels into pointer actions on one Player, and reads its scene and record back.
 * Actions that take a path look it up afresh through need(), so a missing clip throws PlayFailure
 * at the action that wanted it. Starting, restarting and going on to another level each end with
 * the press of a button that leads into play.
 */
#include "tests/playtest/level_player.h"

#include <algorithm>
#include <set>

#include "levels/levels.h"

namespace lumora {
namespace {

constexpr int ITEM_NUMBER_AT = 2;  ///< in a slot's entry of the record
constexpr int SCROLL_TRIES = 8;

/// The room that an arrow leads to, or the empty text for any other child.
std::string roomBehind(const std::string& name) {
    const int room = trailingNumber(name);
    if (room == 0) return {};
    const std::string label = roomLabel(room);
    // Accepts the label itself or the label behind one extra character. A name that ends in a
    // number is not empty, so substr(1) cannot throw.
    return name == label || name.substr(1) == label ? label : std::string();
}

}  // namespace

LevelPlayer::LevelPlayer(int level, const std::function<void(Player&)>& prepare,
                         GameContent content)
    : sheet_(&sheetOf(level)), player_(std::move(content)) {
    if (prepare) prepare(player_);
    player_.presetOpenLevel(level);
    player_.startToLevel(level);
    click(reachable("btnContinue") ? "btnContinue" : "btnPlay");
}

Clip LevelPlayer::need(std::string_view path) const {
    Clip clip = find(path);
    if (!clip) throw PlayFailure("there is no " + std::string(path) + " on " + label());
    return clip;
}

int LevelPlayer::flag(std::string_view name) const {
    const amf3::Object& record = player_.levelRecord();
    const auto entry = record.find(name);
    // A flag that was never set has no entry and counts as 0.
    return entry == record.end() ? 0 : entry->second.toInt();
}

std::vector<int> LevelPlayer::items() const {
    const amf3::Object& record = player_.levelRecord();
    std::vector<int> held;
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        const auto entry = record.find("inven" + std::to_string(slot));
        if (entry == record.end()) continue;
        const auto* values = std::get_if<amf3::List>(&entry->second);
        // A missing entry, another type and an empty list all mean an empty slot, and later slots
        // are still read. Any other list must reach as far as the item's number, or at() throws.
        if (values && !values->empty()) held.push_back(values->at(ITEM_NUMBER_AT).toInt());
    }
    return held;
}

bool LevelPlayer::holds(int item) const {
    return std::ranges::count(items(), item) > 0;
}

void LevelPlayer::shot(const std::filesystem::path& file) {
    // A bare file name has no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    shoot().savePng(file);
}

// Never follows an arrow to a room it has already seen, so the walk ends at the target or with a
// PlayFailure.
void LevelPlayer::room(std::string_view target) {
    std::set<std::string> seen;
    while (label() != target) {
        if (roomBehind(label()).empty()) throw PlayFailure(label() + " is not a room");
        seen.insert(label());
        // Straight there if an arrow leads there, otherwise on to a room not yet seen.
        Clip arrow;
        for (const Clip& child : player_.scene().children()) {
            const std::string room = roomBehind(child.name());
            if (room.empty() || seen.contains(room) || !player_.pointOn(child)) continue;
            // Keeps the first usable arrow unless another leads to the target. With arrows to
            // rooms 2 and 4 and room 4 wanted, 2 is held at first and then replaced.
            if (!arrow || room == target) arrow = child;
        }
        if (!arrow) throw PlayFailure("no arrow leads on from " + label());
        player_.click(arrow);
        // The room just left is in the set too, so this also catches an arrow that did nothing.
        if (seen.contains(label())) throw PlayFailure("an arrow did not lead on from " + label());
    }
}

void LevelPlayer::click(std::string_view path, int count) {
    // Looked up again for each click, as the one before may have changed the scene.
    for (int n = 0; n < count; ++n) player_.click(need(path));
}

void LevelPlayer::turn(std::string_view path, int frame) {
    for (int clicks = 0; need(path).currentFrame() != frame; ++clicks) {
        // Allows as many clicks as there are frames, a full round if each click moves on by one.
        // From frame 3 of 4 to frame 2 takes three clicks, by way of 4 and 1.
        if (clicks == need(path).totalFrames()) {
            throw PlayFailure(std::string(path) + " never shows frame " + std::to_string(frame));
        }
        click(path);
    }
}

void LevelPlayer::press(std::string_view path) {
    player_.press(need(path));
    player_.settle();
}

void LevelPlayer::release() {
    player_.release();
    player_.settle();
}

Clip LevelPlayer::slotOf(int item) {
    const std::vector<Clip> slots = need("mcContent.mcContainer").children();
    // A slot shows its item by standing on the frame of that number, so frame 12 means item 12.
    const auto slot = std::ranges::find_if(slots, [item](const Clip& clip) {
        return clip.name().starts_with('i') && clip.visible() && clip.currentFrame() == item;
    });
    if (slot == slots.end()) throw PlayFailure("no slot shows item " + std::to_string(item));

    // Halves the scrollbar's range until the slot's middle is in view.
    const Clip bar = find("_mcScrollbar");
    const Rect track = bar["track"].bounds();
    float top = track.y;
    float bottom = track.bottom();
    for (int tries = 0; tries < SCROLL_TRIES; ++tries) {
        const Point middle = slot->bounds().centre();
        // Being on the stage is not enough, since something may cover the slot or cut it off; the
        // clip that is hit there must belong to it.
        if (STAGE.contains(middle) && slot->contains(player_.stage().hitAt(middle))) break;
        // The first try grips the middle of the track. After that, a slot that lies too low moves
        // the upper bound down to the last grip, and otherwise the lower bound moves up. On a
        // track from 100 to 300, a slot that stays too low gives grips at 200, 250 and 275.
        if (tries > 0) (middle.y > track.centre().y ? top : bottom) = (top + bottom) / 2;
        const Point grip{track.centre().x, (top + bottom) / 2};
        // With no bar to grip nothing can scroll, and the slot is given back as it stands.
        if (!bar.contains(player_.stage().hitAt(grip))) break;
        player_.pressAt(grip);
        release();
    }
    return *slot;
}

void LevelPlayer::item(int item) {
    player_.click(slotOf(item));
}

void LevelPlayer::drop(int item, std::string_view path) {
    // Found first, so that a missing target throws before the item is picked up.
    const Point target = need(path).bounds().centre();
    player_.press(slotOf(item));
    player_.moveTo(target);
    release();
}

void LevelPlayer::drag(std::string_view path, std::string_view target) {
    drag(path, need(target).bounds().centre() - need(path).bounds().centre());
}

void LevelPlayer::drag(std::string_view path, Point by) {
    player_.drag(need(path), by);
}

void LevelPlayer::wait(Milliseconds time) {
    player_.wait(time);
    player_.settle();
}

void LevelPlayer::restart() {
    player_.exit();
    player_.startToLevel(sheet_->number);
    // Throws if leaving the app has left no saved game to continue.
    click("btnContinue");
}

void LevelPlayer::goOnTo(int level) {
    // Moves the sheet along with the level, because restart() goes back to the level that it
    // names.
    sheet_ = &sheetOf(level);
    player_.pickLevel(level);
    const Clip buy = player_.shell().find("mcLevelSectionContainer.mcLevelSection.btnConfirm");
    if (buy.shown()) player_.click(buy);
    click("btnPlay");
}

}  // namespace lumora
