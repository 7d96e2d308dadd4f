#include <gmock/gmock.h>

#include "authoring/look/look_rules.h"

// A clock's pendulum that reaches down to the desk below it ends on whatever stands there, as if
// run through it; a rod stops short of the place above a top, or rests on the top itself.

namespace lumora {
namespace {

using testing::HasSubstr;

Breaches rodsOf(const std::string& pieces) {
    RoomArt room{.name = "test", .markup = "<svg>" + pieces + "</svg>"};
    room.spots.push_back({.name = "top2", .kind = "top", .box = {326, 237, 59, 50}});
    room.spots.push_back({.name = "floor1", .kind = "floor", .box = {40, 300, 120, 150}});
    return rodsIntoTops(room, "main3");
}

TEST(RodRule, FindsARodEndingWhereThingsStand) {
    const Breaches found = rodsOf(R"svg(<path d="M356 160V270" fill="none" stroke="#000"/>)svg");
    ASSERT_THAT(found, testing::SizeIs(1));
    EXPECT_EQ(found[0].label, "main3");
    EXPECT_EQ(found[0].clip, "top2");
    EXPECT_THAT(found[0].what, HasSubstr("test's a rod of its wall ends 17 above the top"));

    const char* into[]{
        // A rod drawn as a bar, in a clock of its own.
        R"svg(<g data-decor="clock"><circle cx="356" cy="150" r="40"/><rect x="352" y="180" width="8" height="80"/></g>)svg",
        // A cable at a slant, from a wheel high on the wall.
        R"svg(<path d="M460 80L340 250" fill="none" stroke="#000"/>)svg",
        // A lamp's cord from the ceiling.
        R"svg(<g data-fixture="lamp"><path d="M350 50V262" fill="none" stroke="#000"/></g>)svg",
    };
    for (const char* pieces : into) EXPECT_THAT(rodsOf(pieces), testing::SizeIs(1)) << pieces;
}

TEST(RodRule, KeepsRodsThatStopShortOrRestOnTheTop) {
    const char* clear[]{
        // A short pendulum in front of its dial, clear of the tallest thing on the desk.
        R"svg(<path d="M356 160V226" fill="none" stroke="#000"/><circle cx="356" cy="226" r="8"/>)svg",
        // A window's mullion down to its sill.
        R"svg(<path d="M356 100V285" fill="none" stroke="#000"/>)svg",
        // A rod that runs on down past the top, as a pillar behind the desk.
        R"svg(<rect x="352" y="40" width="8" height="300"/>)svg",
        // A stand on the desk, rising from the top: it starts below the place's upper edge.
        R"svg(<path d="M340 250V280" fill="none" stroke="#000"/>)svg",
        // A cord ending over the floor, where nothing stands on a top.
        R"svg(<path d="M100 50V380" fill="none" stroke="#000"/>)svg",
        // Faint shading, and a wide panel.
        R"svg(<path d="M356 160V270" fill="none" stroke="#000" opacity="0.2"/><rect x="300" y="100" width="120" height="160"/>)svg",
    };
    for (const char* pieces : clear) EXPECT_THAT(rodsOf(pieces), testing::IsEmpty()) << pieces;
}

}  // namespace
}  // namespace lumora
