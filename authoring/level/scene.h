#pragma once

#include "authoring/level/prop.h"

namespace lumora {

/// How a level looks; see docs/scenes.md. Whatever is left empty, `castScene` chooses.
struct Scene {
    struct Room {
        std::string name;
        bool mirrored = false;
        std::map<std::string, std::string> decor;  ///< by spot
    };
    struct Look {
        std::string spot;
        std::string prop;
        Names seals;        ///< one for each stage of a drop
        std::string style;  ///< of a lock or keypad, and so of its clue
        Names clueIn;       ///< the views that show its clue, in place of those that earn it
    };

    /// No prop, seal, decor or mood. An inner view without a prop shows the item itself.
    static constexpr const char* NONE = "none";
    /// In place of a seal: a hollow in the item's shape.
    static constexpr const char* SOCKET = "socket";

    /// `file` is only named in errors.
    static Scene parse(std::string_view toml, const std::string& file);
    /// The level's `scene.toml`. A composed level has only what its recipe and its uses fix.
    static Scene load(const ArtLibrary& art, int level);
    /// The scene as `parse` reads it.
    std::string toToml() const;

    std::string theme;
    int seed = 0;
    std::string mood;
    std::vector<Room> rooms;
    std::map<std::string, Look> views;         ///< by label
    std::map<std::string, std::string> items;  ///< pictures, by item number or display name
};

}  // namespace lumora
