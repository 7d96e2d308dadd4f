#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "controller/ogamecontainer.h"
#include "levels/levels.h"
#include "platform/services/save_file.h"
#include "tests/playtest/level_player.h"

// The kinds that level 1 does not have.

namespace lumora {
namespace {

/// Writes a saved game of that level, which stands at this label with these flags.
std::function<void(Player&)> savedGame(int level, const std::string& label, amf3::Object record) {
    record.insert({{"saved", std::string("saved")}, {"labelname", label}});
    return [level, record](Player& player) {
        writeRecord(player.system.storage, sheetOf(level).saveFile, record);
    };
}

/// Continues a saved game of that level, which stands at this label with these flags.
LevelPlayer resumed(int level, const std::string& label, amf3::Object record) {
    return LevelPlayer(level, savedGame(level, label, std::move(record)));
}

TEST(TwoStepExit, EndsAGameThatWasSavedInItsLastSecond) {
    for (const int number : {24, 49, 56}) {
        const auto exit = std::ranges::find(sheetOf(number).views, Exit::ByWayOfRoom, &View::exit);
        ASSERT_NE(exit, sheetOf(number).views.end());
        LevelPlayer level =
            resumed(number, roomLabel(exit->room), {{solvedFlag(exit->mechanism).name, 2}});
        EXPECT_EQ(level.label(), "cong") << "level " << number;
        EXPECT_EQ(level.player().savedRecord().at("tcoin").toInt(), 100) << "level " << number;
    }
}

TEST(ZoomView, ShowsTheObjectsInAClipBesideItUntilTheyAreTaken) {
    // The statue of zoom3 holds item 2, and stands beside the way out.
    for (const int flag : {1, 2}) {
        LevelPlayer level = resumed(83, "zoom24", {{"puzzle3", flag}});
        EXPECT_EQ(level.need("zm3_mc.obj2").visible(), flag == 1);
        EXPECT_FALSE(level.reachable("zm3_mc.obj2"));
    }
}

/// The flags that say a view's mechanism has been worked to its end.
std::vector<Flag> workedFlagsOf(const View& view) {
    std::vector<Flag> flags;
    if (view.hasMechanism()) flags.push_back(solvedFlag(view.mechanism));
    if (const auto* drop = std::get_if<Drop>(&view.mechanism)) {
        for (const Drop::Stage& stage : drop->stages) flags.push_back(stage.flag);
    }
    if (const auto* set = std::get_if<PieceSet>(&view.mechanism)) {
        for (const PieceSet::Piece& piece : set->pieces) flags.push_back(piece.flag);
    }
    if (view.gate) flags.push_back(view.gate->flag);
    return flags;
}

/// The flags that a view's scripts read or write, besides its entry's.
std::vector<Flag> flagsOf(const View& view) {
    std::vector<Flag> flags = workedFlagsOf(view);
    for (const Object& object : view.objects) flags.push_back(object.flag);
    for (const auto* rules : {&view.onStart, &view.onStop}) {
        for (const Derivation& rule : *rules) flags.push_back(rule.flag);
    }
    return flags;
}

struct Game {
    amf3::Object record;
    std::set<int> items;
};

/// The saved games in which a room's things are worked, with the items that their stop scripts
/// spend still held; and in which they are not, but their start scripts would derive flags.
std::vector<Game> gamesIn(const Sheet& sheet, int room) {
    amf3::Object worked;
    amf3::Object ready;
    std::set<int> spent;
    for (const View& view : sheet.views) {
        if (view.inner || view.room != room || view.exit != Exit::None) continue;
        for (const Flag& flag : workedFlagsOf(view)) worked[flag.name] = 1;
        spent.insert(view.spent.begin(), view.spent.end());
        for (const Derivation& rule : view.onStart) {
            for (const Condition::Test& test : rule.when.tests)
                ready[test.flag.name] = std::max(test.value, 1);
        }
    }
    // What the used-items table takes away when the game goes on is gone before any view shows.
    const auto value = [&](const Flag& flag) {
        const auto entry = worked.find(flag.name);
        return entry == worked.end() ? 0 : entry->second.toInt();
    };
    for (const UsedItems& row : sheet.usedItems) {
        if (row.when.holds(value))
            for (const int item : row.items) spent.erase(item);
    }
    int slot = 0;
    for (const int item : spent)
        worked["inven" + std::to_string(++slot)] =
            amf3::List{true, true, item, "i" + std::to_string(item)};
    if (ready.empty()) return {{worked, spent}};
    return {{worked, spent}, {ready, {}}};
}

TEST(CloseUp, ShowsWhatStandsBesideItsPropAsTheRoomDoesAndChangesNothing) {
    int seen = 0;
    for (const int number : levelNumbers()) {
        const Sheet& sheet = sheetOf(number);
        for (int room = 1; room <= sheet.rooms; ++room) {
            std::vector<const View*> there;
            for (const View& view : sheet.views) {
                if (!view.inner && view.room == room) there.push_back(&view);
            }
            for (const Game& game : gamesIn(sheet, room)) {
                std::optional<LevelPlayer> level;
                for (const View* view : there) {
                    SCOPED_TRACE(fmt::format("level {} {}", number, view->label()));
                    amf3::Object before = game.record;
                    std::set<int> held = game.items;
                    if (!level) {
                        // The game goes on there, so no script of the room has run before.
                        level.emplace(number, savedGame(number, view->label(), game.record));
                    } else {
                        if (!level->reachable(view->label())) continue;
                        before = level->player().levelRecord();
                        const std::vector<int> items = level->items();
                        held = {items.begin(), items.end()};
                        level->click(view->label());
                    }
                    // A worked gate goes on to its mini-puzzle.
                    if (level->label() != view->label()) {
                        level.reset();
                        continue;
                    }
                    std::map<std::string, int> shown;
                    for (const View* other : there) {
                        if (other == view || other->exit != Exit::None) continue;
                        if (const Clip clip = level->find(other->clip);
                            !other->clip.empty() && clip)
                            shown[other->clip] = clip.currentFrame();
                        for (const Object& object : other->objects) {
                            const std::string path = other->clip.empty()
                                                         ? object.child
                                                         : other->clip + "." + object.child;
                            EXPECT_FALSE(level->reachable(path)) << path;
                        }
                        for (const Flag& flag : flagsOf(*other)) {
                            const auto was = before.find(flag.name);
                            EXPECT_EQ(level->flag(flag.name),
                                      was == before.end() ? 0 : was->second.toInt())
                                << flag.name;
                        }
                        // Unless this view's own stop script spends them.
                        for (const int item : other->spent) {
                            if (std::ranges::count(view->spent, item) == 0) {
                                EXPECT_EQ(level->holds(item), held.contains(item))
                                    << "item " << item;
                            }
                        }
                    }
                    EXPECT_THAT(level->player().system.audio.effects, testing::Each("arrowsnd"));
                    level->player().system.audio.effects.clear();
                    level->click("downbtn");
                    for (const auto& [clip, frame] : shown) {
                        EXPECT_EQ(level->need(clip).currentFrame(), frame)
                            << clip << " in the room";
                        ++seen;
                    }
                }
            }
        }
    }
    // Close-ups show a good many mechanisms beside their props.
    EXPECT_GT(seen, 50);
}

TEST(CloseUp, ShowsAThingTippedInItsRoomTippedAlsoAfterAReload) {
    // Level 73: the bucket of zoom8 tips over at a press, and stands beside the rabbit chest of
    // zoom3 in the same room.
    const Sheet& sheet = sheetOf(73);
    const View& bucket = *std::ranges::find(sheet.views, "zoom8", &View::label);
    const View& chest = *std::ranges::find(sheet.views, "zoom3", &View::label);
    ASSERT_TRUE(std::holds_alternative<OneClick>(bucket.mechanism));
    ASSERT_EQ(bucket.room, chest.room);
    LevelPlayer level(73);
    level.room(roomLabel(bucket.room));
    const auto tipped = [&] {
        const Clip copy = level.need(bucket.clip);
        return copy.currentFrame() == copy.totalFrames();
    };
    level.click(chest.label());
    EXPECT_FALSE(tipped()) << "standing, before it is tipped";
    level.click("downbtn");
    level.click(bucket.label());
    level.click(bucket.clip);
    level.click("downbtn");
    EXPECT_TRUE(tipped()) << "in the room";
    level.click(chest.label());
    EXPECT_TRUE(tipped()) << "beside the chest";
    // The game goes on where it was saved, beside the chest; and again there from the room.
    level.restart();
    ASSERT_EQ(level.label(), chest.label());
    EXPECT_TRUE(tipped()) << "beside the chest, once the game goes on from its save";
    level.click("downbtn");
    level.click(chest.label());
    EXPECT_TRUE(tipped()) << "beside the chest, opened again after the reload";
}

/// Level 83 played by a sheet whose statue, seen beside the way out, has scripts that do more
/// than show it: the room's copy derives a flag while it is shut, and once it is open spends an
/// item, sets a flag and ends the level.
class BesideTheDoor : public testing::Test {
protected:
    static constexpr int LEVEL = 83;
    static constexpr int SPENT = 7;
    static inline const Flag DERIVED = puzzle(60);
    static inline const Flag OPENED = puzzle(61);

    BesideTheDoor() : sheet_(sheetOf(LEVEL)) {
        View& statue = *std::ranges::find(sheet_.views, "zoom3", &View::label);
        statue.derives(DERIVED, {}).setsWhenOpen(OPENED).spends({SPENT});
        statue.exit = Exit::ByWayOfRoom;
    }

    /// Goes on with a game saved at the way out, holding the item.
    LevelPlayer resume(amf3::Object record) const {
        record["inven1"] = amf3::List{true, true, SPENT, "i" + std::to_string(SPENT)};
        GameContent content = sharedContent();
        content.controllers = [this](int level, const LevelHost& host) {
            return level == LEVEL ? std::make_unique<Ogamecontainer>(sheet_, host)
                                  : sharedContent().controllers(level, host);
        };
        return LevelPlayer(LEVEL, savedGame(LEVEL, "zoom24", std::move(record)), content);
    }

    Sheet sheet_;
};

TEST_F(BesideTheDoor, AShutStatueDerivesNothingUntilTheRoomShowsIt) {
    LevelPlayer level = resume({});
    EXPECT_EQ(level.need("zm3_mc").currentFrame(), 1);
    EXPECT_EQ(level.flag(DERIVED.name), 0);
    level.click("downbtn");
    EXPECT_EQ(level.flag(DERIVED.name), 1);
}

TEST_F(BesideTheDoor, AnOpenStatueEndsNothingUntilTheRoomShowsIt) {
    LevelPlayer level = resume({{"puzzle3", 1}});
    level.wait(2s);
    EXPECT_EQ(level.label(), "zoom24");
    const Clip statue = level.need("zm3_mc");
    EXPECT_EQ(statue.currentFrame(), statue.totalFrames());
    EXPECT_EQ(level.flag(OPENED.name), 0);
    EXPECT_EQ(level.flag("puzzle3"), 1);
    EXPECT_TRUE(level.holds(SPENT));
    EXPECT_THAT(level.player().system.audio.effects, testing::IsEmpty());
    // The room's copy runs its stop script, which ends the level.
    level.click("downbtn");
    level.wait(2s);
    EXPECT_EQ(level.label(), "cong");
}

TEST(Keypad, TwoQuickPressesEachEndTheirOwnLight) {
    LevelPlayer level = resumed(86, "zoom2", {{"puzzlein1", 1}});
    level.player().tap(level.need("zm2_mc.q2"));
    level.player().wait(40ms);
    level.player().tap(level.need("zm2_mc.q5"));
    EXPECT_EQ(level.need("zm2_mc.q2").currentFrame(), 2);
    level.wait(300ms);
    EXPECT_EQ(level.need("zm2_mc.q2").currentFrame(), 1);
    EXPECT_EQ(level.need("zm2_mc.q5").currentFrame(), 1);
}

TEST(Keypad, HeldLightsStayUntilAWrongPress) {
    LevelPlayer level = resumed(86, "zoom4", {{"puzzle3", 1}});
    level.click("zm4_mc.q1");
    level.click("zm4_mc.q2");
    EXPECT_EQ(level.need("zm4_mc.q1").currentFrame(), 2);
    level.click("zm4_mc.q5");
    for (const char* key : {"zm4_mc.q1", "zm4_mc.q2", "zm4_mc.q5"})
        EXPECT_EQ(level.need(key).currentFrame(), 1) << key;
}

TEST(EmptyPuzzle, AsksBeforeItIsSkipped) {
    LevelPlayer level = resumed(72, "zoom62", {});
    level.click("skip_btn");
    EXPECT_EQ(level.flag("puzzle62"), 0);
    level.click("mcSkip.btn1");
    EXPECT_EQ(level.flag("puzzle62"), 1);
    EXPECT_NE(level.label(), "zoom62");
}

TEST(TileTurning, ASkipComesBackToABoardThatTakesPressesAsItOpens) {
    // Level 11's second board, its three pieces in, waiting for its puzzle.
    amf3::Object placed{{"i26_hit", 1}, {"i27_hit", 1}, {"i28_hit", 1}, {"i26_hit1", 1}};
    LevelPlayer skipped = resumed(11, "zoom62", std::move(placed));
    skipped.player().tap(skipped.need("skip_btn"));
    EXPECT_EQ(skipped.label(), "zoom30");
    EXPECT_TRUE(skipped.need("pzzleboard2").playing());
    EXPECT_TRUE(skipped.player().scene().inputEnabled());
}

}  // namespace
}  // namespace lumora
