#include "game/myth/gods/god_traits.h"

#include "game/myth/gods/god_actions.h"

namespace orvo {
namespace {

constexpr BuildingType kFarms[] = {BUILD_WHEAT_FARM, BUILD_ONION_FARM, BUILD_CARROT_FARM};
constexpr BuildingType kLodges[] = {BUILD_HUNTING_LODGE};
constexpr BuildingType kSmithies[] = {BUILD_SCULPTURE_STUDIO, BUILD_ARMORY};

constexpr BuildingType kPoseidonBlesses[] = {BUILD_FISHING_WHARF, BUILD_URCHIN_COLLECTOR, BUILD_HORSE_RANCH};
constexpr BuildingType kApolloBlesses[] = {BUILD_GYMNASIUM, BUILD_STADIUM, BUILD_PODIUM, BUILD_THEATRE};
constexpr BuildingType kAthenaBlesses[] = {BUILD_SHEEP_FARM, BUILD_OIL_PRESS};
constexpr BuildingType kDionysusBlesses[] = {BUILD_WINERY};
constexpr BuildingType kHadesBlesses[] = {BUILD_MINT, BUILD_FOUNDRY, BUILD_TAX_OFFICE};

constexpr BuildingType kOrvoCurses[] = {
    BUILD_FISHING_WHARF, BUILD_URCHIN_COLLECTOR, BUILD_WARSHIP_WHARF, BUILD_WHEAT_FARM,
    BUILD_ONION_FARM,    BUILD_CARROT_FARM,      BUILD_INFIRMARY,     BUILD_PODIUM,
    BUILD_COLLEGE,       BUILD_THEATRE,          BUILD_DRAMA_SCHOOL,  BUILD_STADIUM,
    BUILD_GYMNASIUM,     BUILD_OLIVE_TREE,       BUILD_GRAPEVINE,     BUILD_FOUNDRY,
    BUILD_MINT};
constexpr BuildingType kPoseidonCurses[] = {BUILD_FISHING_WHARF, BUILD_URCHIN_COLLECTOR, BUILD_WARSHIP_WHARF};
constexpr BuildingType kApolloCurses[] = {BUILD_INFIRMARY,    BUILD_PODIUM,  BUILD_COLLEGE,  BUILD_THEATRE,
                                          BUILD_DRAMA_SCHOOL, BUILD_STADIUM, BUILD_GYMNASIUM};
constexpr BuildingType kAthenaCurses[] = {BUILD_PALACE, BUILD_TOWER, BUILD_OLIVE_TREE};
constexpr BuildingType kDionysusCurses[] = {BUILD_GRAPEVINE};
constexpr BuildingType kHadesCurses[] = {BUILD_PALACE, BUILD_FOUNDRY, BUILD_MINT};

constexpr Slots<int, 5> kLongCurse{{16, 32, 64, 96, 144}};
constexpr Slots<int, 5> kShortCurse{{16, 16, 32, 32, 48}};

// Orvo blesses whatever another god does, and Aphrodite houses; neither needs a list.
// clang-format off
constexpr Slots<GodTraits, GOD_COUNT> kGodTraits{{
    // portrait, rank, monster, lent | marble, priests, visits | threshold, cost, bless chance, blessed | frames
    // first action, smashes, curses, attacks, what it smashes, what it curses, for how long
    /* Orvo */ {300, 12, MONSTER_CYCLOPS, false,     4800, 3, 1,     26, 24, 10, {},                   16, 19, true,
        {GodAction::GoSmash, 3, 10, 10, TARGET_RANDOM, kOrvoCurses, kLongCurse}},
    /* Poseidon */ {301, 11, MONSTER_KRAKEN, true,   3700, 3, 4,     14, 12, 25, kPoseidonBlesses,     17, 17, false,
        {GodAction::Choose, 3, 10, 0, TARGET_SEA, kPoseidonCurses, kLongCurse}},
    /* Demeter */ {303, 9, MONSTER_MEDUSA, false,    2700, 2, 1,     14, 12, 33, kFarms,               19, 19, false,
        {GodAction::GoCurse, 3, 10, 10, TARGET_FOOD, kFarms, kLongCurse}},
    /* Apollo */ {306, 6, MONSTER_SCYLLA, false,     2000, 2, 1,     14, 12, 50, kApolloBlesses,       13, 13, true,
        {GodAction::GoCurse, 2, 10, 7, TARGET_COMMON_FOLK, kApolloCurses, kShortCurse}},
    /* Artemis */ {305, 7, MONSTER_BOAR, false,      2000, 2, 2,     14, 12, 50, kLodges,              15, 12, true,
        {GodAction::GoAttack, 2, 10, 10, TARGET_FOOD, kLodges, kLongCurse}},
    /* Ares */ {307, 5, MONSTER_DRAGON, true,        1300, 1, 4,     122, 120, 0, {},                  11, 11, false,
        {GodAction::GoAttack, 4, 0, 10, TARGET_RANDOM}},
    /* Aphrodite */ {309, 3, MONSTER_HECTOR, false,  1100, 1, 3,     20, 18, 10, {},                   17, 17, false,
        {GodAction::GoRevel, 0, 0, 0, TARGET_BEAUTY}},
    /* Hermes */ {310, 2, MONSTER_MINOTAUR, false,  900, 1, 1,      32, 30, 0, {},                    15, 15, false,
        {GodAction::GoWaylay, 0, 0, 10, TARGET_INDUSTRY}},
    /* Athena */ {304, 8, MONSTER_HYDRA, false,      2400, 2, 2,     20, 18, 50, kAthenaBlesses,       10, 10, true,
        {GodAction::GoCurse, 3, 10, 7, TARGET_MILITARY, kAthenaCurses, kLongCurse}},
    /* Hephaistos */ {308, 4, MONSTER_TALOS, true,   1300, 1, 1,     32, 30, 25, kSmithies,            10, 10, false,
        {GodAction::GoCurse, 2, 10, 5, TARGET_INDUSTRY, kSmithies, kLongCurse}},
    /* Dionysus */ {311, 1, MONSTER_MAENADS, false, 800, 1, 3,      26, 24, 25, kDionysusBlesses,     18, 18, false,
        {GodAction::GoRevel, 0, 0, 0, TARGET_COMMON_FOLK, kDionysusCurses, kLongCurse}},
    /* Hades */ {302, 10, MONSTER_CERBERUS, true,    3700, 3, 1,     20, 18, 33, kHadesBlesses,        10, 10, false,
        {GodAction::GoCurse, 3, 10, 10, TARGET_MONEY, kHadesCurses, kLongCurse}},
}};
// clang-format on

}  // namespace

const GodTraits& god_traits(int god) { return kGodTraits[god]; }

}  // namespace orvo
