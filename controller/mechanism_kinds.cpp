/*
 * Builds the common forms of item drop and answers questions that hold across all kinds of
 * mechanism, such as which flag tells that one has been worked.
 */
#include "controller/mechanism_kinds.h"

namespace lumora {

Drop dropOf(int item, Flag flag, bool keepsItem) {
    return {{{.items = {item}, .flag = std::move(flag), .keepsItem = keepsItem}}};
}

Drop returningDrop(int item) {
    Drop drop = dropOf(item, hit(item), true);
    drop.repeats = true;
    return drop;
}

// `frames` needs at least as many entries as `items`; `at` throws if it is shorter.
Drop fixedOrderDrop(const std::vector<int>& items, const std::vector<int>& frames) {
    Drop drop;
    for (std::size_t k = 0; k < items.size(); ++k)
        drop.stages.push_back({.items = {items[k]}, .flag = hit(items[k]), .frame = frames.at(k)});
    return drop;
}

Drop sharedListDrop(const std::vector<int>& items, const std::vector<int>& frames) {
    Drop drop = fixedOrderDrop(items, frames);
    // With items 3 and 5, both stages accept either item, yet the first still sets `hit(3)` and
    // the second `hit(5)`.
    for (Drop::Stage& stage : drop.stages) stage.items = items;
    return drop;
}

Flag solvedFlag(const Mechanism& mechanism) {
    return std::visit(
        []<class Kind>(const Kind& kind) -> Flag {
            if constexpr (std::is_same_v<Kind, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<Kind, Drop>) {
                // Stages fill in order, so the last flag stands for the whole drop. There must be
                // at least one stage.
                return kind.stages.back().flag;
            } else {
                return kind.flag;
            }
        },
        mechanism);
}

bool startsByItself(const Mechanism& mechanism) {
    const auto* click = std::get_if<OneClick>(&mechanism);
    return click && click->byItself;
}

}  // namespace lumora
