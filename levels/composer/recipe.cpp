#include "levels/composer/recipe.h"

#include <algorithm>

namespace lumora {

std::span<const Recipe> recipes() {
    using enum Family;
    // clang-format off
    static const std::vector<Recipe> table{
        // level, theme, item set, {views, items}, mini-puzzles, seed
        {  2, "observatory", "heavens",     {27, 25}, {Pairs, Turning}, 1},
        {  4, "temple",      "offerings",   {28, 28}, {Rotation, Swap}, 1},
        {  5, "toyshop",     "toys",        {27, 27}, {Slide, Tokens}, 1},
        {  6, "mine",        "diggings",    {28, 28}, {Turning, Pairs}, 1},
        {  8, "icecave",     "frost",       {28, 27}, {Slide, Tokens}, 1},
        {  9, "cottage",     "homestead",   {27, 27}, {Swap, Rotation}, 1},
        { 10, "greenhouse",  "garden",      {27, 27}, {Slide, Tokens}, 1},
        { 12, "tomb",        "grave goods", {27, 27}, {Rotation, Slide}, 1},
        { 15, "clocktower",  "clockwork",   {31, 29}, {Turning, Swap}, 1},
        { 16, "ship",        "salvage",     {29, 28}, {Tokens, Rotation}, 1},
        { 17, "manor",       "heirlooms",   {27, 27}, {Turning, Swap}, 1},
        { 18, "laboratory",  "apparatus",   {30, 29}, {Pairs, Rotation}, 1},
        { 22, "tomb",        "grave goods", {29, 28}, {Slide, Turning}, 1},
        { 23, "mine",        "diggings",    {30, 29}, {Swap, StayingPairs}, 1},
        { 25, "toyshop",     "toys",        {31, 29}, {Slide, Swap}, 1},
        { 26, "cottage",     "homestead",   {30, 28}, {Tokens, Turning}, 1},
        { 27, "icecave",     "frost",       {32, 31}, {Rotation, Swap}, 1},
        { 30, "observatory", "heavens",     {31, 31}, {Tokens, Slide}, 1},
        { 32, "crypt",       "relics",      {31, 31}, {Tokens, Rotation}, 1},
        { 33, "laboratory",  "apparatus",   {32, 30}, {Turning, StayingPairs}, 1},
        { 34, "clocktower",  "clockwork",   {34, 28, 2}, {Rotation, Tokens}, 1,
         {.publisherButton = false, .developerButton = false, .offlineNoticeHook = true, .keypadLitMilliseconds = 170}},
        { 35, "ship",        "salvage",     {36, 38, 6}, {StayingPairs, Tokens}, 1,
         {.publisherButton = false, .developerButton = false, .offlineNoticeHook = true, .keypadLitMilliseconds = 190}},
        { 36, "temple",      "offerings",   {31, 31}, {Turning, Slide}, 1},
        { 37, "manor",       "heirlooms",   {33, 31}, {Swap, Rotation}, 1},
        { 38, "greenhouse",  "garden",      {33, 31}, {Slide, Turning}, 1},
        { 39, "mine",        "diggings",    {31, 31}, {Swap, Tokens}, 1},
        { 40, "crypt",       "relics",      {33, 32}, {Slide, Turning}, 1},
        { 41, "observatory", "heavens",     {32, 32}, {Swap, Rotation}, 1},
        { 42, "temple",      "offerings",   {30, 30}, {Pairs, Tokens}, 1},
        { 43, "laboratory",  "apparatus",   {33, 32}, {Swap, Turning}, 1},
        { 44, "toyshop",     "toys",        {32, 31}, {Rotation, Slide}, 1},
        { 45, "manor",       "heirlooms",   {33, 33}, {Turning, Swap}, 1},
        { 46, "tomb",        "grave goods", {32, 32}, {Tokens, Slide}, 1},
        { 47, "clocktower",  "clockwork",   {32, 31}, {Rotation, StayingPairs}, 1},
        { 50, "greenhouse",  "garden",      {33, 32}, {Rotation, Turning}, 1},
        { 51, "icecave",     "frost",       {33, 32}, {Swap, Slide}, 1},
        { 52, "ship",        "salvage",     {32, 31}, {Tokens, Pairs}, 1},
        { 60, "cottage",     "homestead",   {23, 22}, {Rotation}, 1},
        { 62, "manor",       "heirlooms",   {23, 21}, {Tokens}, 1},
        { 64, "observatory", "heavens",     {23, 22}, {Slide}, 1},
        { 65, "laboratory",  "apparatus",   {24, 22}, {Swap}, 1},
        { 70, "clocktower",  "clockwork",   {25, 23}, {Swap}, 1},
        { 73, "toyshop",     "toys",        {24, 23}, {Turning}, 1},
        { 74, "crypt",       "relics",      {25, 23}, {Tokens}, 1},
        { 75, "temple",      "offerings",   {24, 23}, {Turning}, 1},
        { 77, "ship",        "salvage",     {24, 23}, {Rotation}, 1},
        { 79, "greenhouse",  "garden",      {24, 24}, {StayingPairs}, 1},
        { 80, "tomb",        "grave goods", {23, 23}, {Slide}, 1},
        { 81, "cottage",     "homestead",   {25, 23}, {Swap}, 1},
        { 82, "mine",        "diggings",    {23, 23}, {Tokens}, 1},
        { 83, "icecave",     "frost",       {24, 24}, {Slide}, 1},
        { 84, "temple",      "offerings",   {26, 25}, {Turning}, 1},
        { 85, "laboratory",  "apparatus",   {26, 24}, {Rotation}, 1},
        { 89, "greenhouse",  "garden",      {26, 25}, {Turning}, 1},
        { 90, "ship",        "salvage",     {26, 24}, {Pairs}, 1},
        { 92, "cottage",     "homestead",   {27, 25}, {Tokens}, 1},
        { 95, "clocktower",  "clockwork",   {27, 26}, {Swap}, 1},
        { 96, "manor",       "heirlooms",   {26, 26}, {Slide}, 1},
        { 98, "icecave",     "frost",       {26, 26}, {Tokens}, 1},
        { 99, "observatory", "heavens",     {27, 26}, {Rotation}, 1},
        {100, "tomb",        "grave goods", {27, 26}, {Swap}, 1},
        {103, "mine",        "diggings",    {27, 27}, {Rotation}, 1},
        {104, "toyshop",     "toys",        {27, 26}, {Pairs}, 1},
        {106, "crypt",       "relics",      {27, 26}, {Swap}, 1},
        {107, "manor",       "heirlooms",   {27, 26}, {Turning}, 1},
        {108, "cottage",     "homestead",   {27, 27}, {Slide}, 1},
    };
    // clang-format on
    return table;
}

const Recipe* recipeOf(int level) {
    const auto recipe = std::ranges::find(recipes(), level, &Recipe::level);
    return recipe == recipes().end() ? nullptr : &*recipe;
}

}  // namespace lumora
