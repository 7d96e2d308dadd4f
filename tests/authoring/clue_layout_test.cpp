#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "authoring/level/clue_pictures.h"
#include "authoring/level/tearing.h"
#include "authoring/skins/level_chrome.h"
#include "level_production.h"
#include "source_art.h"

// A clue is read by counting: the things of a heap, the pips under a sign. Where two groups stand
// closer than the marks of one, a player counts them as one; and a clue laid out in a strip of
// its box draws its marks too small to count at all.

namespace lumora {
namespace {

/// How far apart two boxes are, 0 where they touch.
float distance(const Rect& a, const Rect& b) {
    const float across = std::max({0.f, a.x - b.right(), b.x - a.right()});
    const float down = std::max({0.f, a.y - b.bottom(), b.y - a.bottom()});
    return std::hypot(across, down);
}

/// The widest gap between a mark of the group and its nearest neighbour in it.
float widestGapInside(const MarkGroup& group) {
    float widest = 0;
    for (const Rect& mark : group.marks) {
        float nearest = std::numeric_limits<float>::infinity();
        for (const Rect& other : group.marks)
            if (&other != &mark) nearest = std::min(nearest, distance(mark, other));
        if (group.marks.size() > 1) widest = std::max(widest, nearest);
    }
    return widest;
}

float gapBetween(const MarkGroup& a, const MarkGroup& b) {
    float least = std::numeric_limits<float>::infinity();
    for (const Rect& one : a.marks)
        for (const Rect& other : b.marks) least = std::min(least, distance(one, other));
    return least;
}

/// Everything wrong with the groups of a clue drawn in `box`, in words.
std::vector<std::string> crowded(const std::vector<MarkGroup>& groups) {
    std::vector<std::string> wrong;
    for (std::size_t a = 0; a < groups.size(); ++a) {
        for (std::size_t b = a + 1; b < groups.size(); ++b) {
            if (groups[a].pips != groups[b].pips) continue;
            const float inside = std::max(widestGapInside(groups[a]), widestGapInside(groups[b]));
            const float between = gapBetween(groups[a], groups[b]);
            // Plainly wider: twice the gaps inside, and never a hair's breadth.
            if (between < std::max(2 * inside, 1.f))
                wrong.push_back(
                    fmt::format("{} {} and {} stand {:.1f} apart, their own marks {:.1f}",
                                groups[a].pips ? "pips" : "heaps", a, b, between, inside));
        }
    }
    return wrong;
}

/// The things of a heap that stand so close that they run into one another: many icons fill
/// their box, so a gap under a fifth of a thing reads as none, a column of ladders as one ladder.
std::vector<std::string> touching(const std::vector<MarkGroup>& groups) {
    std::vector<std::string> wrong;
    for (std::size_t at = 0; at < groups.size(); ++at) {
        if (groups[at].pips) continue;
        for (const Rect& one : groups[at].marks)
            for (const Rect& other : groups[at].marks)
                if (&one < &other && distance(one, other) < 0.2f * one.width)
                    wrong.push_back(fmt::format("heap {}: two things {:.1f} apart, {:.1f} wide", at,
                                                distance(one, other), one.width));
    }
    return wrong;
}

/// The share of the box that the signs it shows cover.
float coverOf(const Code& code, const Clue& clue, const Rect& box) {
    std::vector<Rect> shown;
    cluePicture(code, clue, box, &shown);
    float covered = 0;
    for (const Rect& sign : shown)
        covered += sign.intersection(box).width * sign.intersection(box).height;
    return covered / (box.width * box.height);
}

/// The boxes a clue is drawn in: a surface or card of 3 by 2 as wide as it needs, a half of a torn
/// sheet shared with another clue, and a low strip.
std::vector<Rect> boxesFor(const Code& code) {
    const float width = readableWidth(code);
    const Rect sheet = TORN_SHEET.grown(-8);
    return {{0, 0, width, width / 1.5f},
            {sheet.x, sheet.y, sheet.width / 2, sheet.height},
            {0, 0, width * 1.25f, width / 2.4f}};
}

/// Levels whose clues count: heaps, dice and pips in every style, on dials and keypads.
constexpr int LEVELS[]{1, 2, 7, 14, 19, 40, 44, 49, 59, 93, 99, 102};

TEST(ClueLayout, GroupsStandPlainlyApart) {
    for (const int level : LEVELS) {
        const LevelProduction made(art(), level);
        const Production& production = made.production;
        for (const auto& [label, clues] : production.trail) {
            for (const Clue& clue : clues) {
                const auto code = production.codes.find(clue.lock);
                if (code == production.codes.end()) continue;
                for (const Rect& box : boxesFor(code->second)) {
                    SCOPED_TRACE(fmt::format("level {} {} for {} in {:.0f} by {:.0f}", level, label,
                                             clue.lock, box.width, box.height));
                    const auto groups = clueGroups(code->second, clue, box);
                    EXPECT_THAT(crowded(groups), testing::IsEmpty());
                    EXPECT_THAT(touching(groups), testing::IsEmpty());
                }
            }
        }
    }
}

// The hint of a keypad's counted presses keeps each run a heap of its own, as the clue does; as
// one even run of presses it wrapped to its second row in the middle of a run.
TEST(ClueLayout, HintsKeepRunsApart) {
    for (const int level : LEVELS) {
        const LevelProduction made(art(), level);
        for (const auto& [label, code] : made.production.codes) {
            if (code.style != Code::Style::Count || code.dial) continue;
            SCOPED_TRACE(fmt::format("level {} {}", level, label));
            const auto groups = hintGroups(code, HINT_AREA.grown(-10));
            EXPECT_EQ(std::ranges::count(groups, false, &MarkGroup::pips), std::ssize(code.runs()));
            EXPECT_THAT(crowded(groups), testing::IsEmpty());
            EXPECT_THAT(touching(groups), testing::IsEmpty());
        }
    }
}

TEST(ClueLayout, SignsUseTheirBox) {
    for (const int level : LEVELS) {
        const LevelProduction made(art(), level);
        const Production& production = made.production;
        for (const auto& [label, clues] : production.trail) {
            for (const Clue& clue : clues) {
                const auto code = production.codes.find(clue.lock);
                if (code == production.codes.end() || clue.parts > 1) continue;
                const Rect usual = boxesFor(code->second).front();
                for (const Rect& box : boxesFor(code->second)) {
                    SCOPED_TRACE(fmt::format("level {} {} for {} in {:.0f} by {:.0f}", level, label,
                                             clue.lock, box.width, box.height));
                    // A way over the keys keeps to the keypad's shape.
                    if (code->second.style != Code::Style::Path) {
                        EXPECT_GE(coverOf(code->second, clue, box), 0.15f);
                    }
                    // As large as the same clue elsewhere, for the room it has.
                    const float room =
                        std::sqrt(box.width * box.height / (usual.width * usual.height));
                    EXPECT_GE(clueLegibility(code->second, clue, box),
                              0.6f * room * clueLegibility(code->second, clue, usual));
                }
            }
        }
    }
}

}  // namespace
}  // namespace lumora
