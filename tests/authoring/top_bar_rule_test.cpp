#include <gmock/gmock.h>

#include "authoring/look/look_rules.h"

// A bunch of herbs, a vine or a lamp hanging behind the top bar reads as one of its buttons, or as
// cut off by them; the walls and windows of the room may run on up behind it.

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
    };
    for (const char* pieces : clear) EXPECT_THAT(underTheBar(pieces), testing::IsEmpty()) << pieces;
}

}  // namespace
}  // namespace lumora
