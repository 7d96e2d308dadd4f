/*
 * Holds the fixed table of composed levels and answers questions about it. The table is built
 * once, on the first call, and lives until the program ends, so the span and the pointers handed
 * out stay valid and nobody has to free them. Looking up a level searches that same table, and the
 * row found can then list the extra saved flags that its chain calls for.
 */
#include "levels/composer/recipe.h"

#include <algorithm>

namespace lumora {

// Rows are filled by position, in the order of the members of Recipe, so a member put in anywhere
// but at the end shifts the values of these rows. What a row leaves out keeps its default: no
// fixed inner views, default options, edition 0 and no chain. Rooms and difficulty are worked out
// from the level number: level 35 gives 35 * 4 / 54 = 2, and level 108 gives 49 * 4 / 50 = 3. A
// row for levels 54 to 58, or for 109 and up, would give 4 or more, past the top of the scale.
// Rows from level 59 on name one family, the earlier ones two.
std::span<const Recipe> recipes() {
    using enum Family;
    // clang-format off
    static const std::vector<Recipe> table{
        // level, theme, item set, {views, items}, mini-puzzles, seed, options, edition
        {  2, "observatory", "heavens",     {27, 25}, {Pairs, Turning}, 1},
        {  4, "tomb",        "grave goods", {28, 28}, {Rotation, Swap}, 1},
        {  5, "toyshop",     "toys",        {27, 27}, {Slide, Tokens}, 1},
        {  6, "clocktower",  "clockwork",   {28, 28}, {Turning, Pairs}, 1},
        {  8, "icecave",     "frost",       {28, 27}, {Slide, Tokens}, 1},
        {  9, "observatory", "heavens",     {27, 27}, {Swap, Rotation}, 1},
        { 10, "tomb",        "grave goods", {27, 27}, {Slide, Tokens}, 1},
        { 12, "crypt",       "relics",      {27, 27}, {Rotation, Slide}, 1},
        { 15, "icecave",     "frost",       {31, 29}, {Turning, Swap}, 1},
        { 16, "mine",        "diggings",    {29, 28}, {Tokens, Rotation}, 1},
        { 17, "cottage",     "homestead",   {27, 27}, {Turning, Swap}, 1},
        { 18, "greenhouse",  "garden",      {30, 29}, {Pairs, Rotation}, 1},
        { 22, "clocktower",  "clockwork",   {29, 28}, {Slide, Turning}, 1},
        { 23, "toyshop",     "toys",        {30, 29}, {Swap, StayingPairs}, 1},
        { 25, "cottage",     "homestead",   {31, 29}, {Slide, Swap}, 1},
        { 26, "tomb",        "grave goods", {30, 28}, {Tokens, Turning}, 1},
        { 27, "temple",      "offerings",   {32, 31}, {Rotation, Swap}, 1},
        { 30, "observatory", "heavens",     {31, 31}, {Tokens, Slide}, 1},
        { 32, "crypt",       "relics",      {31, 31}, {Tokens, Rotation}, 1},
        { 33, "toyshop",     "toys",        {32, 30}, {Turning, StayingPairs}, 1},
        { 34, "clocktower",  "clockwork",   {34, 28, 2}, {Rotation, Tokens}, 1,
         {.publisherButton = false, .developerButton = false, .offlineNoticeHook = true, .keypadLitMilliseconds = 170}, 1},
        { 35, "icecave",     "frost",       {36, 38, 6}, {StayingPairs, Tokens}, 1,
         {.publisherButton = false, .developerButton = false, .offlineNoticeHook = true, .keypadLitMilliseconds = 190}, 2,
         {.item = 8, .flags = 2}},
        { 36, "ship",        "salvage",     {31, 31}, {Turning, Slide}, 1},
        { 37, "tomb",        "grave goods", {33, 31}, {Swap, Rotation}, 1},
        { 38, "mine",        "diggings",    {33, 31}, {Slide, Turning}, 1},
        { 39, "toyshop",     "toys",        {31, 31}, {Swap, Tokens}, 1},
        { 40, "greenhouse",  "garden",      {33, 32}, {Slide, Turning}, 1},
        { 41, "observatory", "heavens",     {32, 32}, {Swap, Rotation}, 1},
        { 42, "temple",      "offerings",   {30, 30}, {Pairs, Tokens}, 1},
        { 43, "laboratory",  "apparatus",   {33, 32}, {Swap, Turning}, 1},
        { 44, "crypt",       "relics",      {32, 31}, {Rotation, Slide}, 1},
        { 45, "manor",       "heirlooms",   {33, 33}, {Turning, Swap}, 1},
        { 46, "ship",        "salvage",     {32, 32}, {Tokens, Slide}, 1},
        { 47, "clocktower",  "clockwork",   {32, 31}, {Rotation, StayingPairs}, 1},
        { 50, "cottage",     "homestead",   {33, 32}, {Rotation, Turning}, 1},
        { 51, "manor",       "heirlooms",   {33, 32}, {Swap, Slide}, 1},
        { 52, "toyshop",     "toys",        {32, 31}, {Tokens, Pairs}, 1},
        { 60, "icecave",     "frost",       {23, 22}, {Rotation}, 1},
        { 62, "clocktower",  "clockwork",   {23, 21}, {Tokens}, 1},
        { 64, "observatory", "heavens",     {23, 22}, {Slide}, 1},
        { 65, "temple",      "offerings",   {24, 22}, {Swap}, 1},
        { 70, "crypt",       "relics",      {25, 23}, {Swap}, 1},
        { 73, "icecave",     "frost",       {24, 23}, {Turning}, 1},
        { 74, "cottage",     "homestead",   {25, 23}, {Tokens}, 1},
        { 75, "mine",        "diggings",    {24, 23}, {Turning}, 1},
        { 77, "greenhouse",  "garden",      {24, 23}, {Rotation}, 1},
        { 79, "ship",        "salvage",     {24, 24}, {StayingPairs}, 1},
        { 80, "clocktower",  "clockwork",   {23, 23}, {Slide}, 1},
        { 81, "cottage",     "homestead",   {25, 23}, {Swap}, 1},
        { 82, "laboratory",  "apparatus",   {23, 23}, {Tokens}, 1},
        { 83, "temple",      "offerings",   {24, 24}, {Slide}, 1},
        { 84, "tomb",        "grave goods", {26, 25}, {Turning}, 1},
        { 85, "icecave",     "frost",       {26, 24}, {Rotation}, 1},
        { 89, "toyshop",     "toys",        {26, 25}, {Turning}, 1},
        { 90, "observatory", "heavens",     {26, 24}, {Pairs}, 1},
        { 92, "tomb",        "grave goods", {27, 25}, {Tokens}, 1},
        { 95, "crypt",       "relics",      {27, 26}, {Swap}, 1},
        { 96, "mine",        "diggings",    {26, 26}, {Slide}, 1},
        { 98, "manor",       "heirlooms",   {26, 26}, {Tokens}, 1},
        { 99, "greenhouse",  "garden",      {27, 26}, {Rotation}, 1},
        {100, "ship",        "salvage",     {27, 26}, {Swap}, 1},
        {103, "laboratory",  "apparatus",   {27, 27}, {Rotation}, 1},
        {104, "toyshop",     "toys",        {27, 26}, {Pairs}, 1},
        {106, "clocktower",  "clockwork",   {27, 26}, {Swap}, 1},
        {107, "manor",       "heirlooms",   {27, 26}, {Turning}, 1},
        {108, "cottage",     "homestead",   {27, 27}, {Slide}, 1},
    };
    // clang-format on
    return table;
}

std::vector<Flag> Recipe::addedFlags() const {
    std::vector<Flag> keys;
    // Steps count from 1, not 0, and go up to and including the last. The chain of level 35, item
    // 8 with 2 flags, gives hit(8, 1) and then hit(8, 2). The default chain has 0 flags, so the
    // loop never runs and the list stays empty.
    for (int step = 1; step <= chain.flags; ++step) keys.push_back(hit(chain.item, step));
    return keys;
}

// The pointer leads into the shared table, so two calls for the same level give the same address.
const Recipe* recipeOf(int level) {
    // Goes through the rows one by one, comparing the level member of each, so it does not depend
    // on their order; were a level listed twice, the first row would win. The span is a temporary,
    // but the iterator outlives it because it points at the table's own storage.
    const auto recipe = std::ranges::find(recipes(), level, &Recipe::level);
    // This second call returns a span over the same static table, which is what makes its end
    // comparable with the iterator found above. Level 3 has no row, so the search reaches the end
    // and the answer is null; callers must check before they use it.
    return recipe == recipes().end() ? nullptr : &*recipe;
}

}  // namespace lumora
