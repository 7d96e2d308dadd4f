/*
 * Reads a theme's folder into lists of names and ready markup, and draws markup with that theme's
 * materials. Loading parses the settings, then wraps each picture in a group that says which it
 * is. Studio later puts the definitions a piece of markup needs in front of it, resolves the icons
 * and hands the result to the movie.
 */
#include "authoring/kit/theme.h"

#include <toml++/toml.h>

#include <filesystem>

namespace lumora {
namespace {

// A key that is missing or holds no array gives an empty list, so a theme may leave lists out.
std::vector<std::string> names(toml::node_view<const toml::node> list) {
    std::vector<std::string> result;
    if (const toml::array* array = list.as_array()) {
        for (const toml::node& entry : *array) result.emplace_back(entry.value_or(""));
    }
    return result;
}

/// One of a theme's pictures, marked with its name wherever it is drawn: the theme's own for its
/// cover, with the file's after it for another.
std::string pictureOf(const ArtLibrary& art, const std::string& theme,
                      const std::string& file = "cover") {
    // For a theme "cave" the cover is marked "cave" and its second picture "cave-picture", while
    // the prefix for ids names the file in both cases.
    const std::string mark = file == "cover" ? theme : theme + "-" + file;
    return "<g data-picture=\"" + mark + "\">" +
           withPrivateIds(art.readMarkup("assets/themes/" + theme + "/" + file + ".svg"),
                          theme + "-" + file) +
           "</g>";
}

}  // namespace

Theme Theme::load(const ArtLibrary& art, const std::string& name) {
    const std::string folder = "assets/themes/" + name + "/";
    const toml::table table = toml::parse(art.readFile(folder + "theme.toml"), folder);
    Theme theme{.name = name,
                .accent = table["accent"].value_or("#d8b25a"),
                .ink = table["ink"].value_or("#3a2814"),
                .symbols = names(table["symbols"]),
                .exits = names(table["exits"]),
                .props = names(table["props"]),
                .materials = art.readMarkup(folder + "materials.svg"),
                .cover = pictureOf(art, name)};
    // The theme's own cover stays first, ahead of the pictures of other places.
    theme.pictures.push_back(theme.cover);
    // A second picture of the place itself goes before those of other places.
    if (std::filesystem::exists(art.path(folder + "picture.svg")))
        theme.pictures.push_back(pictureOf(art, name, "picture"));
    for (const std::string& other : names(table["pictures"]))
        theme.pictures.push_back(pictureOf(art, other));
    // All three keys are set even when their lists are empty, because the casting looks them up
    // with at(), which throws on a missing key.
    for (const char* kind : {"floor", "wall", "top"})
        theme.decor[kind] = names(table["decor"][kind]);
    return theme;
}

PictureId Studio::picture(const std::string& markup, const Rect& bounds, bool opaque,
                          std::uint8_t shrink) const {
    return movie.picture(art.withIcons(definitionsFor(markup, theme.materials) + markup), bounds,
                         opaque, shrink);
}

}  // namespace lumora
