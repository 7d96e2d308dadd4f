/*
 * Runs the built program as a separate process and judges it from outside, by its output, its exit
 * status and a pixel of a virtual display.
 */
#include <gtest/gtest.h>

#include "tests/display/virtual_display.h"

namespace lumora {
namespace {

TEST(App, RefusesABadOptionInOneLineThatNamesIt) {
    for (const std::string option : {"--server=http://example.com/", "--ca=/no/such/file", "--x"}) {
        Process app({builtProgram("lumora"), option});
        EXPECT_NE(app.readLine().find(option.substr(0, option.find('='))), std::string::npos);
        EXPECT_EQ(app.readLine(), "");
        EXPECT_EQ(app.wait(), EXIT_FAILURE);
    }
}

TEST(App, DrawsTheGameAndEndsWhenClosed) {
    const VirtualDisplay display(800, 480);
    const ScratchFolder folder;
    Process app({builtProgram("lumora"), "--storage", folder.path});
    EXPECT_TRUE(display.comesToShow(400, 240, testing::Ne(Rgb{0})));
    EXPECT_EQ(app.stop(), EXIT_SUCCESS);
}

}  // namespace
}  // namespace lumora
