/*
 * Starts the game on a save file made of arbitrary bytes and touches it for a while. The first
 * byte of an input says whose save it is, the app's or that of a level, and the rest is the file
 * itself. The seeds have the same layout and come from real play, each record once as it was saved
 * and once with some values spoiled. The result tells only whether the file decodes; one that does
 * not is played on all the same.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "levels/levels.h"
#include "shell/app_save.h"
#include "tests/playtest/auto_player.h"
#include "tests/playtest/level_player.h"
#include "tests/soak/fuzz_targets.h"
#include "tests/soak/monkey.h"

namespace lumora {
namespace {

// Stands where a level's number would, so no level may have the number 0.
constexpr std::uint8_t APP = 0;
constexpr int ACTIONS = 12;

bool run(FuzzInput input) {
    if (input.empty()) return false;
    const int number = input.front();
    // Turned away before a player is built, which is the costly part.
    if (number != APP && std::ranges::count(levelNumbers(), number) == 0) return false;
    // An input of one byte gives an empty file, which is not the same as having no file.
    const Bytes file(input.begin() + 1, input.end());
    LevelPlayer level(number == APP ? 1 : number, [&](Player& player) {
        player.system.storage
            .files[number == APP ? std::string(APP_SAVE_FILE) : sheetOf(number).saveFile] = file;
    });
    // Seeded by the input's length, so the same input always meets the same touches and a failure
    // can be repeated.
    Random random(input.size());
    Monkey monkey(level.player(), random);
    // Touches only, as `act` could also restart the game or disturb the system.
    for (int action = 0; action < ACTIONS; ++action) monkey.touch();
    monkey.calmDown();
    level.player().exit();
    return amf3::decode(file).has_value();
}

/// Gives some keys a wrong type, a huge number, an unknown label or an unknown item.
amf3::Object spoiled(amf3::Object record, Random& random) {
    using amf3::List, amf3::Object, amf3::Value;
    using Limits = std::numeric_limits<std::int32_t>;
    // The two doubles, 1e300 and NaN, have no equal among 32-bit integers, which tries the places
    // where a number is turned into one.
    const std::vector<Value> wrong{{},
                                   true,
                                   -1,
                                   2,
                                   Limits::max(),
                                   Limits::min(),
                                   1e300,
                                   std::nan(""),
                                   std::string("zoom99"),
                                   std::string("cong"),
                                   std::string("iner1"),
                                   std::string("main12"),
                                   List{},
                                   List{true, true, 9999, 0},
                                   List{true, true, 1, 0},
                                   List{1, 1, Object{}, 1},
                                   Object{}};
    for (auto& entry : record) {
        // The key stays and only its value changes, on the top level of the record alone.
        if (random.oneIn(4)) entry.second = random.pick(wrong);
    }
    return record;
}

std::vector<Bytes> seeds() {
    std::vector<Bytes> inputs;
    Random random(1);
    const auto add = [&](int number, const amf3::Object& record) {
        for (const amf3::Object& form : {record, spoiled(record, random)}) {
            Bytes& input = inputs.emplace_back(amf3::encode(form));
            // Puts the number where `run` looks for it: a record of level 7 starts with the byte
            // 7. The number has to fit in one byte.
            input.insert(input.begin(), static_cast<std::uint8_t>(number));
        }
    };
    for (const int number : levelNumbers()) {
        LevelPlayer level(number);
        // Stops after differing numbers of steps, so that the records show levels at various
        // stages.
        playToTheEnd(level, {.steps = random.between(1, 40)});
        add(number, level.player().levelRecord());
        // Level 1 adds the app's record however far it got, so the app's save does not depend on a
        // level reaching its end.
        if (level.label() == "cong" || number == 1) add(APP, level.player().savedRecord());
    }
    return inputs;
}

}  // namespace

FuzzTarget recordTarget() {
    return {run, seeds};
}

}  // namespace lumora
