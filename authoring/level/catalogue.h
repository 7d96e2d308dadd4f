#pragma once

#include "authoring/level/prop.h"

namespace lumora {

/// Where one part of a made item goes in its picture: its middle, off that of `ITEM_BOX`, as a
/// share of the box, and its size and turn. A negative size mirrors it, before it turns.
struct Join {
    std::string part;
    Point at;
    float scale = 1;
    float rotation = 0;
};

/// An entry of `assets/items/catalogue.toml`.
struct ItemKind {
    std::string name;
    Names displayNames;
    std::string picture;  ///< an icon, or empty for the item's own SVG file
    Names verbs;
    std::string closeup;
    std::vector<Join> joins;  ///< back to front; how its parts make it, when it is made of them
    Names lookalikes;         ///< icons that decor could show and that would pass for it
};

/// Everything in the art kit that a scene in one theme can name. Rooms are read by `RoomArt::load`.
class Catalogue {
public:
    Catalogue(const ArtLibrary& art, const std::string& theme);

    static Names themes(const ArtLibrary& art);

    const Names& rooms() const { return rooms_; }
    /// The shared props and the theme's own.
    const std::vector<Prop>& props() const { return props_; }
    const std::vector<Prop>& seals() const { return seals_; }
    const std::vector<ItemKind>& items() const { return items_; }

    /// Any prop, also one of another theme. Like `seal`, it throws when there is none.
    const Prop& prop(const std::string& name) const;
    const Prop& seal(const std::string& name) const;
    const ItemKind* findItem(std::string_view name) const;
    /// The usual picture of a display name; case and spaces do not count.
    const ItemKind* findItemCalled(std::string_view displayName) const;

private:
    const ArtLibrary& art_;
    Names rooms_;
    std::vector<Prop> props_;
    std::vector<Prop> seals_;
    std::vector<ItemKind> items_;
    mutable std::map<std::string, Prop> borrowed_;
};

}  // namespace lumora
