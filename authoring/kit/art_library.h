#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/timeline/movie.h"

namespace lumora {

/// A mistake in a source, worded for whoever has to mend it.
struct AuthoringError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The sources in `assets/` and the two icon sets. Safe to share between threads.
class ArtLibrary {
public:
    /// `project` is the folder that holds `assets/`, `levels/` and `node_modules/`.
    explicit ArtLibrary(std::filesystem::path project);
    ~ArtLibrary();

    /// The full path of a file given from the project's root.
    std::filesystem::path path(const std::string& file) const { return project_ / file; }
    std::string readFile(const std::string& file) const;
    /// What stands inside the root element of an SVG file.
    std::string readMarkup(const std::string& file) const;
    bool hasIcon(std::string_view name) const;
    /// Replaces each `<use href="icon:SET/NAME" …/>` by the icon's own drawing.
    std::string withIcons(std::string_view markup) const;

private:
    struct IconSets;
    std::filesystem::path project_;
    std::unique_ptr<const IconSets> icons_;
};

/// Markup that places an icon, such as "noto/candle", in a box. One-colour icons take the colour.
std::string icon(std::string_view name, const Rect& box, std::string_view color = "#000");

/// Prefixes every id that the markup defines, and the references to them, so that it can share a
/// document with other markup.
std::string withPrivateIds(std::string_view markup, std::string_view prefix);

/// What is in `defs` that the markup paints with but does not define, as a <defs> element.
std::string definitionsFor(std::string_view markup, std::string_view defs);

}  // namespace lumora
