/*
 * Runs a text script against a level, one command a line. runScript wraps each line in a
 * ScriptLine and lets dispatch look up its first word in ACTIONS; the word "expect" leads to a
 * second lookup in CHECKS. Handlers take their arguments off the line from the left, and whatever
 * they leave is reported as an error. Failures travel as exceptions up to runScript, which turns
 * the first one into a ScriptFailure with its line number.
 */
#include "tests/playtest/play_script.h"

#include "tests/playtest/level_player.h"
#include "tests/playtest/script_line.h"

namespace lumora {
namespace {

using Commands = std::map<std::string, void (*)(LevelPlayer&, ScriptLine&)>;

// The message is built before the call even when the check passes, so its parts must be valid to
// evaluate either way.
void check(bool holds, const std::string& found) {
    if (!holds) throw PlayFailure(found);
}

// Starts with a space because callers append it directly: items 3 and 5 give "the inventory holds
// 3 5".
std::string listOf(const std::vector<int>& items) {
    std::string text;
    for (const int item : items) text += " " + std::to_string(item);
    return items.empty() ? " nothing" : text;
}

void expectLabel(LevelPlayer& level, ScriptLine& line) {
    check(level.label() == line.word(), "the scene shows \"" + level.label() + "\"");
}

void expectFlag(LevelPlayer& level, ScriptLine& line) {
    const std::string name = line.word();
    check(level.flag(name) == line.number(), name + " is " + std::to_string(level.flag(name)));
}

// Order counts, as do duplicates: "expect items 3 5" fails for an inventory of 5 and 3. With no
// numbers it expects an empty inventory.
void expectItems(LevelPlayer& level, ScriptLine& line) {
    std::vector<int> items;
    while (!line.empty()) items.push_back(line.number());
    check(level.items() == items, "the inventory holds" + listOf(level.items()));
}

void expectName(LevelPlayer& level, ScriptLine& line) {
    const int item = line.number();
    // Must come before the name is looked up, so that an item not held is reported as such.
    check(level.holds(item), "the inventory holds" + listOf(level.items()));
    const std::string& name = level.sheet().strInventoryObject.at(static_cast<std::size_t>(item));
    check(name == line.word(), "item " + std::to_string(item) + " is named \"" + name + "\"");
}

void expectFrame(LevelPlayer& level, ScriptLine& line) {
    const std::string path = line.word();
    const Clip clip = level.need(path);
    // "last" stands for the clip's own total, so a script need not change with the length of an
    // animation.
    const int frame = line.takes("last") ? clip.totalFrames() : line.number();
    check(clip.currentFrame() == frame, path + " shows frame " +
                                            std::to_string(clip.currentFrame()) + " of " +
                                            std::to_string(clip.totalFrames()));
}

void expectShown(LevelPlayer& level, ScriptLine& line) {
    const std::string path = line.word();
    check(level.need(path).shown(), path + " is hidden");
}

void expectHidden(LevelPlayer& level, ScriptLine& line) {
    const std::string path = line.word();
    check(!level.find(path).shown(), path + " is shown");
}

void expectFile(LevelPlayer& level, ScriptLine& line) {
    const std::string name = line.word();
    check(level.player().system.storage.files.contains(name), "there is no file " + name);
}

const Commands CHECKS{{"label", expectLabel},   {"flag", expectFlag},   {"items", expectItems},
                      {"name", expectName},     {"frame", expectFrame}, {"shown", expectShown},
                      {"hidden", expectHidden}, {"file", expectFile}};

void dispatch(const Commands& commands, LevelPlayer& level, ScriptLine& line) {
    const std::string name = line.word();
    check(commands.contains(name), "\"" + name + "\" is no command here");
    commands.at(name)(level, line);
}

void click(LevelPlayer& level, ScriptLine& line) {
    // Taken in a statement of its own, since C++ leaves the order of call arguments open and the
    // count could otherwise be read before the path. turn, drop and drag do the same.
    const std::string path = line.word();
    level.click(path, line.empty() ? 1 : line.number());
}

void turn(LevelPlayer& level, ScriptLine& line) {
    const std::string path = line.word();
    level.turn(path, line.number());
}

void drop(LevelPlayer& level, ScriptLine& line) {
    const int item = line.number();
    level.drop(item, line.word());
}

void drag(LevelPlayer& level, ScriptLine& line) {
    const std::string path = line.word();
    // One word left names a target clip, as in "drag a b"; otherwise two numbers give an offset,
    // as in "drag a 10 -5".
    if (line.size() == 1) return level.drag(path, line.word());
    // Braces evaluate from left to right, so x is read before y; parentheses would not promise
    // that.
    level.drag(path, Point{line.real(), line.real()});
}

const Commands ACTIONS{
    {"room", [](LevelPlayer& level, ScriptLine& line) { level.room(line.word()); }},
    {"click", click},
    {"turn", turn},
    {"press", [](LevelPlayer& level, ScriptLine& line) { level.press(line.word()); }},
    {"release", [](LevelPlayer& level, ScriptLine&) { level.release(); }},
    {"item", [](LevelPlayer& level, ScriptLine& line) { level.item(line.number()); }},
    {"drop", drop},
    {"drag", drag},
    {"wait", [](LevelPlayer& level, ScriptLine& line) { level.wait(Milliseconds(line.number())); }},
    {"restart", [](LevelPlayer& level, ScriptLine&) { level.restart(); }},
    {"shot", [](LevelPlayer& level, ScriptLine& line) { level.shot(line.word()); }},
    {"expect", [](LevelPlayer& level, ScriptLine& line) { dispatch(CHECKS, level, line); }}};

}  // namespace

std::optional<ScriptFailure> runScript(std::istream& script) {
    std::optional<LevelPlayer> level;
    // Blank and comment lines count too, so the number matches the script as an editor shows it.
    int number = 0;
    try {
        for (std::string text; std::getline(script, text);) {
            ++number;
            ScriptLine line(text);
            if (line.empty()) continue;
            if (level) {
                dispatch(ACTIONS, *level, line);
            } else {
                check(line.takes("level"), "a script starts with \"level\"");
                level.emplace(line.number());
            }
            // Checked after the command has run: "restart now" restarts the level and then fails
            // on "now".
            line.end();
        }
        check(level.has_value(), "the script is empty");
    } catch (const std::exception& failure) {
        return ScriptFailure{number, failure.what()};
    }
    return std::nullopt;
}

}  // namespace lumora
