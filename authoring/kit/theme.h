#pragma once

#include <map>
#include <string>
#include <vector>

#include "authoring/kit/art_library.h"
#include "authoring/kit/movie_builder.h"

namespace lumora {

/// A folder of `assets/themes/`; docs/art-kit.md tells what each field is for.
struct Theme {
    static Theme load(const ArtLibrary& art, const std::string& name);

    std::string name;
    std::string accent;
    std::string ink;
    std::vector<std::string> symbols;
    std::vector<std::string> exits;
    std::vector<std::string> props;
    std::map<std::string, std::vector<std::string>> decor;  ///< by kind of spot
    std::string materials;                                  ///< markup
    std::string cover;                                      ///< markup that fills `COVER`
    /// What the boards of a level restore, one each: its cover, then other places' covers, as a
    /// level with more than one picture board shows a picture on each. Each markup fills `COVER`
    /// and says which it is in a `data-picture` mark.
    std::vector<std::string> pictures;
};

inline constexpr Rect COVER{0, 0, 400, 400};

/// Puts pictures into a level's movie, with icons resolved and the theme's materials at hand.
struct Studio {
    MovieBuilder& movie;
    const ArtLibrary& art;
    const Theme& theme;

    PictureId picture(const std::string& markup, const Rect& bounds, bool opaque = false,
                      std::uint8_t shrink = 1) const;
};

}  // namespace lumora
