/*
 * Writes a large picture of each new look of the stage to the level's folder, and keeps a small
 * one in memory to spot repeats and to build the contact sheet.
 */
#include "tests/playtest/album.h"

namespace lumora {

Album::Album(const std::filesystem::path& folder, int level)
    : folder_(folder / std::to_string(level)) {
    std::filesystem::create_directories(folder_);
}

void Album::add(Stage& stage, const std::string& label) {
    Image small = small_.shoot(stage);
    if (!shots_.empty() && shots_.back().image.pixels == small.pixels) return;
    // Pads with zeros by cutting off the leading 1: the first picture turns 1001 into 001, the
    // twelfth 1012 into 012.
    const std::string name = std::to_string(1001 + shots_.size()).substr(1) + "-" + label;
    large_.shoot(stage).savePng(folder_ / (name + ".png"));
    shots_.push_back({name, std::move(small)});
}

void Album::saveContactSheet() const {
    contactSheet(shots_, 8).savePng(folder_.string() + ".png");
}

}  // namespace lumora
