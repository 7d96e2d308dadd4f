#pragma once

#include "authoring/level/catalogue.h"
#include "authoring/level/scene.h"
#include "controller/sheet.h"

namespace lumora {

/// What one item of a level looks like.
struct ItemLook {
    ItemKind kind;
    std::string dye;

    /// Markup that fills `ITEM_BOX`.
    std::string picture(const ArtLibrary& art) const;
    /// Likewise: the hollow that it would fill, with a hint of its colours.
    std::string hollow(const ArtLibrary& art) const;
};

/// By item number.
using ItemLooks = std::map<int, ItemLook>;

/// Gives every item that can be found a picture, and dyes those that look alike but go to
/// different places.
ItemLooks chooseItemLooks(const ArtLibrary& art, const Catalogue& catalogue, const Sheet& sheet,
                          const Scene& scene);

/// The items that a view takes, each list for one stage or socket.
std::vector<std::vector<int>> wantedItems(const View& view);

}  // namespace lumora
