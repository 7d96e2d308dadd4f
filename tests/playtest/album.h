#pragma once

#include <filesystem>

#include "platform/raster/camera.h"
#include "platform/raster/contact_sheet.h"

namespace lumora {

/// The pictures of one level's screens: a file for each, and a contact sheet of them all.
class Album {
public:
    Album(const std::filesystem::path& folder, int level);

    /// Adds the stage as it is now, unless it looks just as it did in the last picture.
    void add(Stage& stage, const std::string& label);
    void saveContactSheet() const;

private:
    std::filesystem::path folder_;
    Camera large_{{800, 480}};
    Camera small_{{300, 180}};
    std::vector<Shot> shots_;
};

}  // namespace lumora
