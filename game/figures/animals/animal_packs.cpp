#include "game/figures/animals/animal_packs.h"

#include "game/figures/steps.h"
#include "game/map/grids.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/formations.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/random.h"

namespace orvo {

namespace {

constexpr int kPackSize = 7;
constexpr int kFirstAlarm = 24;
constexpr int kStartDelays = 25;
constexpr int kRefillPasses = 27;
constexpr int kNewcomerTicks = 10;
constexpr int kNewcomerRestlessness = 1800;

struct AnimalKind {
    WildKind wild;
    PackKind pack;
    FigureType type;
    int ticks_per_delay;
    bool no_refill;  // a pack that has lost all its animals stays empty; heeded for wolves only
};

constexpr AnimalKind kWolves{WildKind::Wolf, PACK_WOLVES, FIG_WOLF, 4, false};
constexpr AnimalKind kBoars{WildKind::Boar, PACK_BOARS, FIG_BOAR, 1, false};

template <class Test>
std::optional<TilePos> find_den_tile(TilePos den, const AnimalKind& kind, int start, Test test) {
    for (int i = 0; i < kDenOffsetCount; ++i) {
        const TilePos tile = den + den_offset(kind.wild, start + i);
        if (tile_suits_animal(tile, kind.wild) && test(tile)) return tile;
    }
    return std::nullopt;
}

Figure* spawn_animal(const Company& pack, const AnimalKind& kind, TilePos tile, int direction, int ruler) {
    Figure* animal = is_on_map(tile.x, tile.y) ? spawn_figure(kind.type, tile, direction, ruler) : nullptr;
    if (!animal) return nullptr;
    animal->action = WOLF_HIDDEN;
    animal->company = company_id_of(pack);
    return animal;
}

void spawn_pack(TilePos den, const AnimalKind& kind) {
    if (den.x < 1 || !is_on_map(den.x, den.y)) return;
    const int id = create_enemy_company(kind.type, FORMATION_DEN, 0, den);
    if (!id) return;
    Company& pack = companies[id];
    pack.pack_kind = kind.pack;
    pack.pass_count = kFirstAlarm;
    pack.target_size = kPackSize;
    for (int i = 0; i < kPackSize; ++i) {
        random_next();  // each animal takes three draws: this one, its facing and its delay
        const TilePos tile =
            find_den_tile(den, kind, i, [](TilePos) { return true; }).value_or(den + den_offset(kind.wild, i));
        Figure* animal = spawn_animal(pack, kind, tile, random_next() % kDirectionCount, kPlayerRuler);
        if (!animal) continue;
        animal->action_timer = random_next() % kStartDelays * kind.ticks_per_delay;
        animal->company_slot = i;  // the next recount enlists it
    }
}

void refill(Company& pack) {
    const AnimalKind& kind = pack.pack_kind == PACK_WOLVES ? kWolves : kBoars;
    pack.soldier_type = kind.type;
    pack.target_size = kPackSize;
    if (pack.member_count >= kPackSize) return;
    if (kind.wild == WildKind::Wolf && kind.no_refill && pack.member_count == 0) return;
    if (++pack.decision_timer < kRefillPasses) return;
    pack.decision_timer = 0;
    const auto is_unbuilt = [](TilePos tile) { return grids.building_id[tile_index(tile)] == 0; };
    const std::optional<TilePos> tile = find_den_tile(pack.home_tile(), kind, random_next(), is_unbuilt);
    if (!tile) return;
    const int drawn = random_next();  // a boar draws for its facing too, but always faces north
    const int direction = kind.wild == WildKind::Wolf ? drawn % kDirectionCount : 0;
    Figure* animal = spawn_animal(pack, kind, *tile, direction, kind.type);
    if (!animal) return;
    animal->action_timer = kNewcomerTicks;
    if (kind.wild == WildKind::Boar) animal->restlessness = kNewcomerRestlessness;
}

}  // namespace

// Two neighbouring rows of the formation table, read as one list.
TilePos den_offset(WildKind kind, int index) {
    index %= kDenOffsetCount;
    const int first_row = kind == WildKind::Wolf ? FORMATION_MOVING_CLUSTER : FORMATION_DEN;
    return formation_offset(first_row + index / kCompanySize, index % kCompanySize);
}

void spawn_animal_packs() {
    if (editor_active) return;
    for (int i = 0; i < scenario.killer_points.size(); ++i) spawn_pack(scenario.killer_points.at(i), kWolves);
    for (int i = 0; i < scenario.prey_points.size(); ++i) spawn_pack(scenario.prey_points.at(i), kBoars);
}

void refill_animal_packs() {
    for_each_company(kAllCompanies, [](Company& company) {
        if (company.is_pack() && !company.arriving_army) refill(company);
    });
}

}  // namespace orvo
