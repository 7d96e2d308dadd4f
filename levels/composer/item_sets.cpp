/*
 * Holds the vocabulary that levels draw on: themed sets of tools, collectibles, writings and
 * notes, and what a tool's job allows. A set is looked up by its name, and the namer then draws
 * from a copy of its tools, by job or by whether they come apart. The functions over jobs sort the
 * tools for the obstacles: vessels, dusty clues, and things that lie over a lock. The names are
 * views of literals and the sets live in one static list, so both stay valid while the program
 * runs.
 */
#include "levels/composer/item_sets.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace lumora {
namespace {

using enum Job;

// The third field is the target, and {} leaves the prop open. The last two are the halves: to make
// a hammer, the player examines the head and drops the handle on it. A tool with no head is never
// chosen for an assembly.
constexpr Tool HAMMER{Smash, "Hammer", {}, "Hammer Head", "Hammer Handle"};
constexpr Tool AXE{Chop, "Axe", {}, "Axe Head", "Axe Handle"};
constexpr Tool SHOVEL{Dig, "Shovel", "soil-mound", "Shovel Blade", "Shovel Handle"};
// The namer also writes the name "Key" out itself, for the plan's first item and for the second of
// a pair of tools, so a new name here has to be given there too.
constexpr Tool KEY{Unlock, "Key"};
constexpr Tool CROWBAR{Pry, "Crowbar"};
// Knife, dagger and scissors are one job under three names. Drawing one tool removes the rest of
// its job from the level, so two of them in a set would be alternatives and not two tools to use.
constexpr Tool KNIFE{Cut, "Knife"};
constexpr Tool DAGGER{Cut, "Dagger"};
constexpr Tool SCISSORS{Cut, "Scissors"};
constexpr Tool SCREWDRIVER{Unscrew, "Screwdriver"};
constexpr Tool SPANNER{Unbolt, "Spanner"};
constexpr Tool CHISEL{Chisel, "Chisel", "cracked-wall"};
constexpr Tool TORCH{Burn, "Torch"};
// A target belongs to the tool and not to its job: the torch leaves its prop open, while this
// candle must have a lantern. The "offerings" set spells out a candle of its own because it needs
// a shrine instead.
constexpr Tool CANDLE{Burn, "Candle", "unlit-lantern"};
constexpr Tool BUCKET{Pour, "Bucket of Water", "brazier"};
constexpr Tool WATERING_CAN{Pour, "Watering Can", "seedling-pot"};
constexpr Tool OIL_CAN{Oil, "Oil Can"};
constexpr Tool CRANK{Crank, "Crank"};
constexpr Tool MAGNET{Magnet, "Magnet", "floor-grate"};
constexpr Tool CHEESE{Feed, "Cheese", "hungry-mouse"};
constexpr Tool FISH{Feed, "Fish", "hungry-cat"};
// Tools that wipe or reveal carry no target: the namer takes them for dusty clues alone, and picks
// the prop by the job.
constexpr Tool CLOTH{Wipe, "Cloth"};
constexpr Tool SPONGE{Wipe, "Sponge"};
constexpr Tool BRUSH{Wipe, "Brush"};
constexpr Tool MAGNIFIER{Reveal, "Magnifying Glass"};
constexpr Tool COIN{Pay, "Coin"};

// Each set needs a tool with a head and, for each of the three job functions below, a tool that it
// accepts; a plan with the matching obstacle makes the namer throw otherwise. The other three
// lists must not be empty, as names are dealt from them in rotation. Tools may share a job, like
// the three that feed in "homestead", of which a level uses one at most.
const std::vector<ItemSet>& itemSets() {
    // clang-format off
    static const std::vector<ItemSet> sets{
        {"heirlooms",
         {HAMMER, KNIFE, KEY, SCREWDRIVER, CANDLE, WATERING_CAN, FISH, CROWBAR, COIN, {Crank, "Winding Key"}, CLOTH, MAGNIFIER},
         {"Chess Pawn", "Chess Rook", "Chess Knight", "Goblet", "Quill", "Crown", "Teapot", "Fan", "Crest"},
         {"Book", "Letter", "Clue Paper"}, {"Photograph", "Clue"}},
        {"relics",
         {HAMMER, SHOVEL, DAGGER, KEY, CROWBAR, CHISEL, TORCH, BUCKET, CHEESE, {Oil, "Lamp Oil"}, CLOTH},
         {"Bat", "Spider", "Fang", "Grave Candle", "Urn", "Coffin", "Skull"},
         {"Scroll", "Book", "Letter"}, {"Stone Tablet", "Clue"}},
        {"salvage",
         {AXE, HAMMER, DAGGER, KEY, CROWBAR, CANDLE, FISH, CRANK, {Hook, "Hook", "floor-grate"}, {Pay, "Doubloon"}, OIL_CAN, SPONGE},
         {"Scallop", "Starfish", "Helm", "Anchor", "Coral", "Life Ring", "Crab", "Pearl"},
         {"Scroll", "Letter", "Notebook"}, {"Map", "Clue"}},
        {"grave goods",
         {HAMMER, SHOVEL, DAGGER, KEY, CROWBAR, CHISEL, TORCH, BUCKET, {Play, "Flute"}, {Shoot, "Bow"}, BRUSH, MAGNIFIER},
         {"Scarab", "Ankh", "Pyramid", "Canopic Jar", "Obelisk", "Scorpion", "Eye Emblem"},
         {"Scroll", "Sealed Scroll"}, {"Stone Tablet", "Map"}},
        {"apparatus",
         {HAMMER, SCISSORS, KEY, SCREWDRIVER, SPANNER, MAGNET, CHEESE, {Power, "Fuse", "fuse-box"}, {Burn, "Blowtorch"}, OIL_CAN, CROWBAR, SPONGE, {Reveal, "Flashlight"}},
         {"Vial", "Radio Valve", "Molecule", "Coil", "Test Tube", "Petri Dish", "Capsule"},
         {"Notebook", "Letter", "Clue Paper"}, {"Photograph", "Clue Card"}},
        {"garden",
         {SHOVEL, AXE, {Cut, "Garden Shears"}, {Smash, "Mallet", "clay-jar"}, KEY, WATERING_CAN, {Feed, "Worm", "nesting-bird"}, {Sweep, "Broom", "leaf-pile"}, OIL_CAN, SCREWDRIVER, SPONGE},
         {"Seed", "Acorn", "Tulip", "Sunflower", "Ladybird", "Clover", "Maple Leaf", "Strawberry", "Butterfly"},
         {"Herbal", "Letter", "Clue Paper"}, {"Clue Card", "Clue"}},
        {"clockwork",
         {HAMMER, KNIFE, KEY, SCREWDRIVER, SPANNER, OIL_CAN, {Crank, "Winding Key"}, MAGNET, CHEESE, CROWBAR, CLOTH, MAGNIFIER},
         {"Cog", "Gear", "Clock Hand", "Spring", "Pocket Watch", "Pendulum", "Bell", "Hourglass"},
         {"Almanac", "Notebook", "Clue Paper"}, {"Clue", "Clue Card"}},
        {"offerings",
         {HAMMER, AXE, {Cut, "Sickle"}, KEY, {Burn, "Candle", "candle-shrine"}, {Play, "Gong Beater", "gong"}, {Pay, "Lucky Coin"}, {Sweep, "Broom", "leaf-pile"}, WATERING_CAN, {Shoot, "Bow"}, CLOTH},
         {"Mask", "Jade Disc", "Lotus", "Paper Lantern", "Oil Lamp", "Prayer Beads", "Drum", "Fan"},
         {"Scroll", "Sealed Scroll", "Book"}, {"Stone Tablet", "Clue"}},
        {"diggings",
         {HAMMER, SHOVEL, AXE, KNIFE, KEY, CROWBAR, SPANNER, {Chisel, "Pickaxe", "cracked-wall"}, CANDLE, CRANK, OIL_CAN, MAGNET, BRUSH},
         {"Gold Nugget", "Gold Bar", "Geode", "Quartz", "Horseshoe", "Lantern", "Emerald"},
         {"Notebook", "Letter", "Clue Paper"}, {"Map", "Photograph"}},
        {"toys",
         {{Smash, "Hammer", "piggy-bank", "Hammer Head", "Hammer Handle"}, SCISSORS, KEY, SCREWDRIVER, {Crank, "Winding Key"}, {Power, "Battery"}, {Pay, "Coin", "coin-machine"}, {Shoot, "Slingshot", "target-board"}, {Play, "Flute"}, CHEESE, MAGNET, CLOTH, MAGNIFIER},
         {"Marble", "Toy Block", "Domino", "Skittle", "Die", "Yo-yo", "Kite", "Nesting Doll", "Toy Train"},
         {"Book", "Letter", "Clue Paper"}, {"Clue Card", "Photograph"}},
        {"frost",
         {HAMMER, AXE, KNIFE, KEY, CROWBAR, {Chisel, "Ice Pick", "ice-block"}, TORCH, {Feed, "Bone", "hungry-dog"}, {Play, "Horn"}, OIL_CAN, BRUSH},
         {"Snowflake", "Icicle", "Ice Crystal", "Mitten", "Pine Cone", "Ice Cube", "Ice Skate", "Sapphire"},
         {"Notebook", "Scroll", "Letter"}, {"Map", "Stone Tablet"}},
        {"heavens",
         {HAMMER, SCISSORS, KEY, SCREWDRIVER, SPANNER, CRANK, OIL_CAN, CANDLE, {Power, "Battery"}, FISH, CLOTH, {Reveal, "Lens"}},
         {"Moon", "Sun", "Red Planet", "Prism", "Planet", "Comet", "Globe", "Telescope", "Star"},
         {"Almanac", "Scroll", "Letter"}, {"Map", "Photograph"}},
        {"homestead",
         {HAMMER, AXE, SHOVEL, SCISSORS, KEY, CROWBAR, WATERING_CAN, CANDLE, FISH, {Feed, "Bone", "hungry-dog"}, CHEESE, {Sweep, "Broom"}, COIN, SPONGE},
         {"Honey Pot", "Yarn", "Thread", "Biscuit", "Loaf", "Pear", "Corn", "Feather", "Horseshoe"},
         {"Herbal", "Letter", "Clue Paper"}, {"Photograph", "Clue"}},
    };
    // clang-format on
    return sets;
}

}  // namespace

const ItemSet& itemSet(std::string_view name) {
    // The whole name must match, case included. An unknown one throws here, before any item is
    // named.
    const auto set = std::ranges::find(itemSets(), name, &ItemSet::name);
    if (set == itemSets().end()) throw std::invalid_argument("no item set " + std::string(name));
    return *set;
}

// The namer reads an empty answer as "no vessel", so a job joins the vessel obstacles by getting a
// case here. With a hammer, for example, the item to examine is a bottle and the item dropped on
// it is the hammer.
std::string_view vesselFor(Job job) {
    switch (job) {
        case Smash:
            return "Bottle";
        case Cut:
            return "Parcel";
        case Pry:
            return "Wood Box";
        case Unscrew:
            return "Tin";
        case Unlock:
            return "Box";
        default:
            return {};
    }
}

// Splits the tools in two: dusty clues draw only those for which this holds, and plain tool
// obstacles only the others, so the one kind cannot use up the other's.
bool uncovers(Job job) {
    return job == Wipe || job == Reveal;
}

// Unlock is left out because the second tool of the pair is a key already. In "toys", the scissors
// and the screwdriver qualify.
bool clearsTheWay(Job job) {
    return job == Cut || job == Chop || job == Pry || job == Unscrew || job == Unbolt ||
           job == Burn || job == Oil;
}

}  // namespace lumora
