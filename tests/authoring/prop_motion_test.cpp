#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "authoring/level/prop.h"
#include "source_art.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

/// Loads a prop drawn for the test, from a folder of its own.
Prop propOf(const std::string& svg) {
    std::string pattern = fs::temp_directory_path() / "prop-motion-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    const fs::path file = fs::path(pattern) / "slab-box.svg";
    std::ofstream(file) << svg;
    Prop prop = Prop::load(art(), file.string());
    fs::remove_all(pattern);
    return prop;
}

MATCHER_P(IsAt, pose, "") {
    constexpr float NEAR = 1e-3f;
    return std::abs(arg.x - pose.x) < NEAR && std::abs(arg.y - pose.y) < NEAR &&
           std::abs(arg.scaleX - pose.scaleX) < NEAR && std::abs(arg.scaleY - pose.scaleY) < NEAR &&
           std::abs(arg.rotation - pose.rotation) < NEAR && std::abs(arg.alpha - pose.alpha) < NEAR;
}

TEST(PropMotion, APartWithAViaPassesItHalfwayThroughItsTimeAndEndsOpen) {
    // Both turn about one pivot to one open pose in the same time; only the slab slides along
    // the top first, unturned.
    const Prop prop = propOf(R"(<svg viewBox="0 0 200 100" data-mount="floor" data-use="open">
      <g id="body"><rect y="20" width="200" height="80"/></g>
      <g id="slab" data-pivot="20 10" data-via="x:60" data-open="x:80 y:60 r:40"
         data-time="0.2 0.6"><rect width="200" height="20"/></g>
      <g id="twin" data-pivot="20 10" data-open="x:80 y:60 r:40"
         data-time="0.2 0.6"><rect width="200" height="20"/></g>
    </svg>)");
    ASSERT_EQ(prop.parts.size(), 3u);
    const Motion& slab = prop.parts[1].motion;
    const Motion& twin = prop.parts[2].motion;
    EXPECT_THAT(prop.parts[1].markup, testing::Not(testing::HasSubstr("data-via")));

    EXPECT_THAT(slab.at(0.2f), IsAt(Pose{}));
    EXPECT_THAT(slab.at(0.3f), IsAt(Pose{.x = 30}));
    EXPECT_THAT(slab.at(0.4f), IsAt(Pose{.x = 60}));
    EXPECT_THAT(slab.at(0.5f).rotation, testing::FloatNear(20, 1e-3f));
    EXPECT_THAT(slab.at(0.6f), IsAt(twin.at(0.6f)));
    EXPECT_THAT(slab.at(1), IsAt(twin.at(1)));
    EXPECT_THAT(twin.at(1).rotation, testing::FloatNear(40, 1e-3f));

    // Without one, halfway is halfway to open, turned about the pivot.
    EXPECT_THAT(twin.at(0.4f), IsAt(within(Pose{.x = 60, .y = 40, .rotation = 20}, {-20, -10})));
}

}  // namespace
}  // namespace lumora
