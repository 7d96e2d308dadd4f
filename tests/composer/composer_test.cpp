/*
 * Checks the levels that compose builds from recipes, first as sheets of data and then in play.
 * Sheets come from sheetOf, or from a direct compose call where a test changes a recipe or pins
 * the result. The playing tests drive a LevelPlayer with playToTheEnd and read its flags, items
 * and label between steps. The last group compares each level with the one before it and takes a
 * single player through the whole series. Two tests count the cases they met, so that a loop which
 * skipped every entry fails instead of passing unnoticed.
 */
#include "levels/composer/composer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "authoring/level/item_looks.h"
#include "authoring/level/level_compiler.h"
#include "levels/composer/scrambles.h"
#include "levels/levels.h"
#include "levels/written_levels.h"
#include "platform/services/digest.h"
#include "tests/playtest/auto_player.h"
#include "tests/playtest/level_player.h"
#include "tests/playtest/next_steps.h"

namespace lumora {
namespace {

/// A digest of all that a saved game relies on.
std::string fingerprint(const Sheet& sheet) {
    std::ostringstream rules;
    // The closing semicolon keeps neighbouring lists apart: {1, 2} then {3} gives "1,2,;3,;",
    // while {1} then {2, 3} gives "1,;2,3,;". An empty list still leaves its semicolon.
    const auto list = [&](const std::vector<int>& numbers) {
        for (const int number : numbers) rules << number << ',';
        rules << ';';
    };
    rules << sheet.saveFile;
    for (const std::string& name : sheet.strInventoryObject) rules << name << ',';
    // Views are written in sheet order, and the kind of mechanism by its index in the variant.
    // Moving a view, or reordering the variant's alternatives, therefore changes the digest even
    // if no flag is renamed.
    for (const View& view : sheet.views) {
        rules << view.label() << view.room << view.mechanism.index()
              << solvedFlag(view.mechanism).name;
        list(view.openers);
        list(view.spent);
        for (const std::vector<int>& wanted : wantedItems(view)) list(wanted);
        if (const auto* lock = std::get_if<DialLock>(&view.mechanism)) {
            rules << lock->clue.name;
            list(lock->answers);
        }
        if (const auto* pad = std::get_if<Keypad>(&view.mechanism)) list(pad->sequence);
        if (view.gate) rules << view.gate->puzzle << view.gate->flag.name;
        for (const Object& object : view.objects) rules << object.item << object.flag.name;
        for (const Derivation& clue : view.onEntry) rules << clue.flag.name;
    }
    // The first sixteen characters are what the pinned file has to hold; another length here would
    // fail every comparison.
    return sha256(bytesOf(rules.str())).substr(0, 16);
}

TEST(Composer, KeepsTheRulesThatSavedGamesRelyOn) {
    // The file holds pairs of a level number and its digest. A recipe with no entry gets an empty
    // string from the map's operator[], so a new level fails here until its digest is added; it is
    // not passed over.
    std::ifstream file(LUMORA_SOURCE_DIR "/tests/composer/fingerprints.txt");
    std::map<int, std::string> pinned;
    for (int level = 0; file >> level;) file >> pinned[level];
    for (const Recipe& recipe : recipes())
        EXPECT_EQ(fingerprint(compose(recipe).sheet), pinned[recipe.level])
            << "level " << recipe.level;
}

TEST(Composer, MakesLevelsOfTheSizeThatTheRecipeAsks) {
    for (const Recipe& recipe : recipes()) {
        SCOPED_TRACE(recipe.level);
        const Sheet& sheet = sheetOf(recipe.level);
        // Inner views do not count towards the size that the recipe asks for, as the projection
        // matches those whose inner is false.
        EXPECT_EQ(std::ranges::count(sheet.views, false, &View::inner), recipe.size.views);
        EXPECT_EQ(sheet.itemCount(), recipe.size.items);
        EXPECT_EQ(sheet.puzzles.size(), sheet.secondSkin() ? 1U : 2U);
    }
}

TEST(Composer, TakesTheBoardsThatALevelWritesAndPutsThemWhereItSays) {
    int written = 0;
    for (const WrittenPuzzle& entry : writtenPuzzles()) {
        // Levels without a recipe also have written puzzles, but the composer has no part in them.
        if (!recipeOf(entry.level)) continue;
        ++written;
        const MiniPuzzle wanted = entry.make();
        SCOPED_TRACE(testing::Message() << "level " << entry.level << ", puzzle " << wanted.number);
        const Sheet& sheet = sheetOf(entry.level);
        const MiniPuzzle* puzzle = sheet.findPuzzle(zoomLabel(wanted.number));
        ASSERT_TRUE(puzzle);
        // Both sides dereference the rules, so the comparison is of the kind of board behind the
        // pointer, not of the pointer's own type.
        EXPECT_EQ(typeid(*puzzle->rules), typeid(*wanted.rules));
        // The gate is the link back from a puzzle to its view: whichever view names this number
        // must also be where the puzzle returns to, in both view number and room.
        const auto gate = std::ranges::find_if(sheet.views, [&](const View& view) {
            return view.gate && view.gate->puzzle == wanted.number;
        });
        ASSERT_NE(gate, sheet.views.end());
        EXPECT_EQ(puzzle->returnView, gate->number);
        EXPECT_EQ(puzzle->backRoom, gate->room);
        // A returnView of 0 leaves the place to the composer, so there is no wish to compare with.
        // The checks above still require the puzzle and its gate to agree.
        if (wanted.returnView != 0) {
            EXPECT_EQ(gate->number, wanted.returnView);
            EXPECT_EQ(gate->room, wanted.backRoom);
        }
    }
    EXPECT_GT(written, 0);
}

TEST(Composer, GivesBoardsThatTakeAFewMovesButNoMoreThanTheLine) {
    for (const Recipe& recipe : recipes()) {
        for (const MiniPuzzle& puzzle : sheetOf(recipe.level).puzzles) {
            SCOPED_TRACE(testing::Message()
                         << "level " << recipe.level << ", puzzle " << puzzle.number);
            const std::optional<int> moves = fewestMoves(*puzzle.rules);
            // fewestMoves may give no number. The assertion ends the test there, before the empty
            // optional is dereferenced.
            ASSERT_TRUE(moves);
            EXPECT_GE(*moves, 4);
            EXPECT_LE(*moves, MOVES_LINE);
        }
    }
}

TEST(Composer, LeavesAChoiceOfThingsToDoThroughMostOfALevel) {
    for (const Recipe& recipe : recipes()) {
        LevelPlayer level(recipe.level);
        int turns = 0;
        int choices = 0;
        // The hook runs ahead of each press, so the steps are worked out from the flags and items
        // as they stand before that press changes them. Presses outside the main views are not
        // counted as turns.
        level.player().beforePress = [&](Point) {
            if (!level.label().starts_with("main")) return;
            const auto value = [&](const Flag& flag) { return level.flag(flag.name); };
            const std::vector<Step> steps = nextSteps(level.sheet(), value, level.items());
            ++turns;
            // A turn offers a choice when some step lies in another view than the first one. Two
            // steps in the same view add 0. With no steps at all, any_of never calls the lambda,
            // so steps[0] is not read.
            choices += std::ranges::any_of(
                steps, [&](const Step& step) { return step.view != steps[0].view; });
        };
        playToTheEnd(level, {});
        // More than half is needed: with 10 turns, 5 choices fail and 6 pass. A level in which no
        // turn was counted fails too, since 0 is not above 0.
        EXPECT_GT(choices * 2, turns) << "level " << recipe.level;
    }
}

/// Every flag that the sheet's views test or set.
std::set<std::string> flagsOf(const Sheet& sheet) {
    std::set<std::string> names;
    const auto add = [&](const Condition& condition) {
        for (const Condition::Test& test : condition.tests) names.insert(test.flag.name);
    };
    for (const View& view : sheet.views) {
        names.insert(solvedFlag(view.mechanism).name);
        for (const Object& object : view.objects) names.insert(object.flag.name);
        for (const Condition& hidden : view.hotspotHiddenWhen) add(hidden);
        for (const Derivation& clue : view.onEntry) names.insert(clue.flag.name);
        if (view.gate) names.insert(view.gate->flag.name);
        if (const auto* lock = std::get_if<DialLock>(&view.mechanism))
            names.insert(lock->clue.name);
        if (const auto* pad = std::get_if<Keypad>(&view.mechanism)) add(pad->needs);
    }
    // A view without a named flag puts the empty name in the set, which would otherwise count as a
    // flag in the comparisons.
    names.erase("");
    return names;
}

/// Whether the view, or the clue written just before it, takes the item.
bool takes(const Sheet& sheet, std::size_t index, int item) {
    const View& view = sheet.views[index];
    const auto among = [item](const std::vector<int>& items) {
        return std::ranges::find(items, item) != items.end();
    };
    // The openers belong to the view before this one in the sheet, so the order of views matters;
    // the first view has none before it to ask.
    return std::ranges::any_of(wantedItems(view), among) || among(view.spent) ||
           (index > 0 && among(sheet.views[index - 1].openers));
}

TEST(Composer, GivesTheAddedFlagsToTheStepsThatFollowOnFromTheirItem) {
    struct Case {
        int level;
        Recipe::Chain chain;
    };
    for (const auto& [level, chain] : {Case{35, {8, 2}}, Case{2, {1, 3}}, Case{60, {2, 2}}}) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", item " << chain.item);
        // The recipe is copied and composed twice, without and with the chain, so whatever differs
        // between the two sheets comes from the chain alone. In the first case that is item 8 with
        // 2 added flags on level 35.
        Recipe recipe = *recipeOf(level);
        recipe.chain = {};
        const Sheet plain = compose(recipe).sheet;
        recipe.chain = chain;
        const Sheet chained = compose(recipe).sheet;

        ASSERT_EQ(chained.views.size(), plain.views.size());
        EXPECT_EQ(chained.strInventoryObject, plain.strInventoryObject);

        const std::vector<Flag> added = recipe.addedFlags();
        // This starts as the flags of the plain sheet and is edited along the way into the set
        // that the chained sheet should have.
        std::set<std::string> names = flagsOf(plain);
        int item = chain.item;
        std::size_t step = 0;
        for (std::size_t index = 0; index < chained.views.size(); ++index) {
            const View& was = plain.views[index];
            const View& is = chained.views[index];
            ASSERT_EQ(is.label(), was.label());
            ASSERT_EQ(is.objects.size(), was.objects.size());
            const Flag solved = solvedFlag(is.mechanism);
            // Added flags are looked for one at a time in their own order, so a later step must
            // stand further on in the sheet than an earlier one. Once all are found, no view
            // counts as a step.
            const bool isStep = step < added.size() && solved == added[step];
            for (std::size_t n = 0; n < is.objects.size(); ++n) {
                EXPECT_EQ(is.objects[n].item, was.objects[n].item);
                EXPECT_EQ(is.objects[n].flag.name, was.objects[n].flag.name) << is.label();
                // What a step holds does not push its flag past 1.
                EXPECT_EQ(is.objects[n].takenAt, isStep ? 1 : was.objects[n].takenAt);
            }
            if (!isStep) {
                EXPECT_EQ(solved, solvedFlag(was.mechanism)) << is.label();
                continue;
            }
            EXPECT_TRUE(takes(chained, index, item)) << is.label() << " takes no item " << item;
            // A drop's own flag is the one name that gives way.
            if (std::holds_alternative<Drop>(is.mechanism))
                names.erase(solvedFlag(was.mechanism).name);
            names.insert(solved.name);
            // The last step need not give anything. Each earlier one must, because its first
            // object is the item that the next step has to take.
            if (++step == added.size()) continue;
            ASSERT_FALSE(is.objects.empty()) << is.label() << " gives nothing to go on with";
            item = is.objects.front().item;
        }
        // Without this, an added flag that no view carries would merely leave the loop with fewer
        // steps found.
        EXPECT_EQ(step, added.size());
        // Nothing else is named otherwise.
        EXPECT_EQ(flagsOf(chained), names);
    }
}

TEST(Composer, RefusesAChainLongerThanTheStepsThatFollowOnFromItsItem) {
    // A changed copy is used, so the recipe of level 35 stays as it is for the other tests.
    Recipe recipe = *recipeOf(35);
    // The last item opens the exit, after which nothing follows.
    recipe.chain = {.item = recipe.size.items, .flags = 2};
    EXPECT_THROW(compose(recipe), std::logic_error);
}

TEST(Composer, SavesTheAddedFlagsAndForgetsThemOnANewGame) {
    int chains = 0;
    for (const Recipe& recipe : recipes()) {
        const std::vector<Flag> added = recipe.addedFlags();
        if (added.empty()) continue;
        ++chains;
        SCOPED_TRACE(recipe.level);
        LevelPlayer level(recipe.level);
        const auto values = [&] {
            std::vector<int> now;
            for (const Flag& flag : added) now.push_back(level.flag(flag.name));
            return now;
        };
        // They are written one by one in their order, each to stay at 1.
        std::vector<int> before = values();
        // One step is played at a time, so that each change in the flags is seen. The loop ends
        // when the last added flag is set.
        while (level.flag(added.back().name) == 0) {
            playToTheEnd(level, {.steps = 1});
            const std::vector<int> after = values();
            for (std::size_t n = 0; n < added.size(); ++n) {
                EXPECT_LE(after[n], 1) << added[n].name;
                EXPECT_GE(after[n], before[n]) << added[n].name;
                // A flag may not be ahead of the one before it: values of 1, 0 are in order, while
                // 0, 1 would fail.
                if (n > 0) {
                    EXPECT_LE(after[n], after[n - 1]) << added[n].name;
                }
            }
            before = after;
            // If the level reached this label with the last flag still at 0, the loop would have
            // nothing left to wait for.
            ASSERT_NE(level.label(), "cong");
        }
        const std::vector<int> items = level.items();
        level.player().settle();
        level.restart();
        // The loop ended with the last flag at 1, and the order checked above means that those
        // before it are at 1 as well. All must survive the restart.
        EXPECT_EQ(values(), std::vector<int>(added.size(), 1)) << "Continue";
        EXPECT_EQ(level.items(), items);

        level.player().exit();
        level.player().startToLevel(recipe.level);
        level.click("btnPlay");
        level.click("mc_Indication.btnPlay");
        EXPECT_EQ(level.label(), "main1");
        // The key itself must be gone from the record, which is stricter than a value of 0.
        for (const Flag& flag : added)
            EXPECT_FALSE(level.player().levelRecord().contains(flag.name));
        EXPECT_TRUE(level.items().empty());
    }
    EXPECT_GT(chains, 0);
}

TEST(Map, NeighboursShareNoTheme) {
    const ArtLibrary art(LUMORA_SOURCE_DIR);
    for (int level = 2; level <= LEVEL_COUNT; ++level)
        EXPECT_NE(themeOf(art, level), themeOf(art, level - 1)) << "level " << level;
}

TEST(Map, AComposedLevelSharesNoPuzzleFamilyWithItsNeighbours) {
    const auto families = [](int level) {
        std::set<std::string> names;
        for (const MiniPuzzle& puzzle : sheetOf(level).puzzles) {
            const PuzzleRules& rules = *puzzle.rules;
            // Taken through a reference, typeid gives the class of the actual board, so two boards
            // of one family in a level make a single entry.
            names.insert(typeid(rules).name());
        }
        return names;
    };
    // One composed level in the pair is enough for the check; a pair is skipped where neither
    // level has a recipe.
    for (int level = 2; level <= LEVEL_COUNT; ++level) {
        // Levels 34 and 35 were planned as a pair, with a token board each.
        if (level == 35 || (!recipeOf(level) && !recipeOf(level - 1))) continue;
        for (const std::string& family : families(level))
            EXPECT_FALSE(families(level - 1).contains(family)) << family << " in level " << level;
    }
}

TEST(Map, EachLevelPaysForTheNextAndTheLastOpensTheSecondSeries) {
    LevelPlayer level(1);
    Player& player = level.player();
    for (int number = 1; number <= LEVEL_COUNT; ++number) {
        // Finishing any level but the last must leave this mark unset, so it is read before each
        // level. One player goes through them all, and what it earns in one level is there to pay
        // for the next.
        ASSERT_FALSE(player.savedRecord()["isOrrinCompleted"].toBool());
        if (number > 1) level.goOnTo(number);
        ASSERT_NO_THROW(playToTheEnd(level, {})) << "level " << number;
        level.click("Homebtn");
    }
    player.click(player.shell().find("game1.Homebtn"));
    // The lock of the second series is gone after the last level, while that of the third stays.
    EXPECT_FALSE(player.shell().find("mcGame2.lock1").shown());
    EXPECT_TRUE(player.shell().find("mcGame3.lock1").shown());
}

}  // namespace
}  // namespace lumora
