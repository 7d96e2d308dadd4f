#include <gmock/gmock.h>

#include "authoring/look/look_rules.h"

// A bunch of herbs, a vine or a lamp hanging behind the top bar reads as one of its buttons, or as
// cut off by them; the walls and windows of the room may run on up behind it, and a lamp may hang
// on a cord between the two groups of buttons.

namespace lumora {
namespace {

using testing::HasSubstr;

Breaches underTheBar(const std::string& pieces) {
    return furnitureUnderTopBar(RoomArt{.name = "test", .markup = "<svg>" + pieces + "</svg>"},
                                "main1");
}

TEST(TopBarRule, FindsFurnitureHangingBehindTheButtons) {
    const Breaches found = underTheBar(
        R"svg(<g data-decor="herbs"><path d="M40 0v30"/><rect x="30" y="20" width="20" height="24"/></g>)svg");
    ASSERT_THAT(found, testing::SizeIs(1));
    EXPECT_EQ(found[0].label, "main1");
    EXPECT_EQ(found[0].clip, "herbs");
    EXPECT_THAT(found[0].what, HasSubstr("test's herbs hangs down behind the top bar"));

    const char* under[]{
        // A lamp is a fixture, and its shade may not hang there either.
        R"svg(<g data-fixture="lamp"><path d="M356 0V28" stroke="#000" fill="none"/><path d="M331 44q3-14 20-16v-5h10v5q17 2 20 16z"/></g>)svg",
        // Nor a vine along the top, however it is made up.
        R"svg(<g data-decor="vine"><use href="#leaf" x="200" y="10"/><circle cx="600" cy="30" r="8"/></g><defs><rect id="leaf" width="20" height="20"/></defs>)svg",
    };
    for (const char* pieces : under) EXPECT_THAT(underTheBar(pieces), testing::SizeIs(1)) << pieces;
}

TEST(TopBarRule, FindsCordsAndPipesOutOfTheButtons) {
    const char* corded[]{
        // A lantern on a thin chain from behind the home button, its shade well below the bar.
        R"svg(<g data-fixture="lantern"><path d="M30 0V100" stroke="#000" fill="none"/><rect x="20" y="100" width="20" height="30"/></g>)svg",
        // A stovepipe drawn as one thick line, up behind the clock.
        R"svg(<g data-decor="stove"><path d="M650 240V0" stroke="#333" stroke-width="18" fill="none"/><rect x="620" y="240" width="60" height="80"/></g>)svg",
    };
    for (const char* pieces : corded) {
        const Breaches found = underTheBar(pieces);
        ASSERT_THAT(found, testing::SizeIs(1)) << pieces;
        EXPECT_THAT(found[0].what, HasSubstr("on a cord or a chain out of the top bar's buttons"));
    }
}

TEST(TopBarRule, FindsAFringeOfTheRoomsPicture) {
    const char* fringes[]{
        // Icicles along the top, one path of many spikes that stop just below the bar.
        R"svg(<path d="M0 0l10 70 10-70zM40 0l10 60 10-60zM340 0l10 60 10-60zM520 0l10 66 10-66z"/>)svg",
        // Ivy leaves hanging from behind the hint button.
        R"svg(<g data-building="ivy"><path d="M160 30q10 10 0 30q-10-20 0-30z"/></g>)svg",
    };
    for (const char* pieces : fringes) {
        const Breaches found = underTheBar(pieces);
        ASSERT_FALSE(found.empty()) << pieces;
        EXPECT_THAT(found[0].what, HasSubstr("hangs a fringe down from the top bar's buttons"));
    }
    // The icicles of both groups are found, and none of those between them.
    const Breaches both = underTheBar(fringes[0]);
    ASSERT_THAT(both, testing::SizeIs(2));
    EXPECT_THAT(both[0].what, HasSubstr("at x 0 to 60"));
    EXPECT_THAT(both[1].what, HasSubstr("at x 520 to 540"));
}

TEST(TopBarRule, KeepsTheBuildingAndWhatHangsBelowTheButtons) {
    const char* clear[]{
        // The walls, the ceiling and the windows run up behind the bar.
        R"svg(<rect x="0" y="0" width="800" height="480"/><g data-building="window"><rect x="300" y="0" width="120" height="200"/></g>)svg",
        // A lamp on a long flex, its shade below the buttons.
        R"svg(<g data-fixture="lamp"><path d="M356 0V56" stroke="#000" fill="none"/><path d="M331 72q3-14 20-16v-5h10v5q17 2 20 16z"/></g>)svg",
        // Its glow may reach up; it fades to nothing.
        R"svg(<defs><radialGradient id="halo"><stop offset="0" stop-color="#ff0"/><stop offset="1" stop-color="#ff0" stop-opacity="0"/></radialGradient></defs><g data-fixture="lamp"><circle cx="356" cy="80" r="110" fill="url(#halo)"/></g>)svg",
        // What stands under the inventory is hidden by it.
        R"svg(<g data-decor="herbs"><rect x="730" y="10" width="40" height="40"/></g>)svg",
        // A shelf whose top only meets the bar's shadow.
        R"svg(<g data-decor="shelf"><rect x="100" y="49" width="200" height="40"/></g>)svg",
        // A lantern on a chain from between the two groups of buttons.
        R"svg(<g data-fixture="lantern"><path d="M356 0V100" stroke="#000" fill="none"/><rect x="346" y="100" width="20" height="30"/></g>)svg",
        // Icicles between the groups, and a frost along the top that stops within the bar.
        R"svg(<path d="M330 0l10 60 10-60zM0 0l10 40 10-40zM600 0l10 44 10-44z"/>)svg",
        // Courses of bricks run on down the wall; a beam and a truss come down from above it.
        R"svg(<path d="M0 30h60v30h-60zM60 30h60v30h-60zM0 60h60v30h-60zM0 300h60v30h-60z"/><path d="M0 -20h720v60h-720z"/><path d="M230 -60l20 130h10l-20-130z"/>)svg",
        // Ivy rooted below the bar.
        R"svg(<g data-building="ivy"><path d="M160 56q10 10 0 30q-10-20 0-30z"/></g>)svg",
    };
    for (const char* pieces : clear) EXPECT_THAT(underTheBar(pieces), testing::IsEmpty()) << pieces;
}

}  // namespace
}  // namespace lumora
