#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/fixtures.h"

namespace lumora {

/// An X server of the test's own, on which this process and its children open their windows.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();

    /// The colour that the screen shows there.
    Rgb pixel(int x, int y) const;
    /// Waits, at most 30 s, for that pixel to show a colour that matches.
    bool comesToShow(int x, int y, const testing::Matcher<Rgb>& color) const;
    /// Runs xdotool with these words.
    static void act(std::vector<std::string> words);

private:
    struct Connection;

    Process server_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace lumora
