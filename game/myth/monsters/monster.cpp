#include "game/myth/monsters/monster.h"

#include "game/economy/building.h"
#include "game/figures/ring_search.h"
#include "game/myth/behaviour/figure_steps.h"
#include "game/myth/gods/god.h"
#include "game/myth/monsters/monster_behaviour.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/hooks/alerts.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

constexpr int kKrakenSoundClass = 33;

constexpr Slots<MonsterState, MONSTER_COUNT> no_monsters() {
    Slots<MonsterState, MONSTER_COUNT> records{};
    for (int kind = 0; kind < MONSTER_COUNT; ++kind) records.items[kind] = {kind, 0, -1, 0, {}};
    return records;
}

bool is_live_monster(int id, int kind) {
    return figures[id].is_alive() && figures[id].type == FIG_MONSTER && figures[id].kind == kind;
}

void clean_record(MonsterState& record, int kind) {
    if (!is_live_monster(record.figure, kind)) record.figure = 0;
    const std::int32_t* end = record.extra_figures.begin() + std::clamp(record.extra_count, 0, kMaxExtraMonsters);
    record.extra_count = 0;
    for (const std::int32_t* id = record.extra_figures.begin(); id != end; ++id) {
        if (*id == record.figure || !is_live_monster(*id, kind) || std::find(id + 1, end, *id) != end) continue;
        record.extra_figures[record.extra_count++] = *id;
    }
    if (!record.figure && record.extra_count > 0) record.figure = record.extra_figures[--record.extra_count];
}

std::optional<TilePos> arrival_tile(int kind, int building) {
    const int role = monster_role_of(kind);
    if (!building && role >= 0 && role < kFirstInvaderRole) {
        return scenario.monster_points.is_set(role) ? scenario.monster_points.at(role) : scenario.entry_point.pos();
    }
    if (!monster_is_land_kind(kind)) return scenario.river_entry.pos();
    const TilePos near = building ? buildings[building].road_tile() : scenario.entry_point.pos();
    return is_on_map(near.x, near.y) ? find_nearest_free_land_tile(near) : std::nullopt;
}

}  // namespace

Slots<MonsterState, MONSTER_COUNT> monsters = no_monsters();

void reset_monsters() { monsters = no_monsters(); }

int monster_validate(int kind, int n) {
    MonsterState& record = monsters[kind];
    clean_record(record, kind);
    if (n == 0) return record.figure;
    return n > 0 && n <= record.extra_count ? record.extra_figures[n - 1] : 0;
}

void monster_register(int kind, int figure) {
    if (monster_validate(kind) == figure) return;
    MonsterState& record = monsters[kind];
    std::int32_t* end = record.extra_figures.begin() + record.extra_count;
    if (std::int32_t* place = std::find(record.extra_figures.begin(), end, figure); place != end) {
        *place = record.figure;
    } else if (record.figure && record.extra_count < kMaxExtraMonsters) {
        record.extra_figures[record.extra_count++] = record.figure;
    }
    record.figure = figure;
}

std::optional<TilePos> spawn_monster(int kind, int event, int building) {
    if (!monsters.holds(kind)) return std::nullopt;
    monsters[kind].event = event;
    const std::optional<TilePos> tile = arrival_tile(kind, building);
    if (!tile || !is_on_map(tile->x, tile->y)) return std::nullopt;
    const int id = create_figure(kPlayerRuler, FIG_MONSTER, tile->x, tile->y, DIR_N, true);
    if (!id) return std::nullopt;

    figures[id].kind = kind;
    figures[id].agent_for = building;
    monsters[kind].figure = id;
    if (!myth_is_invader_role(kind)) {
        add_alert_location(kAlertMonster, figures[id].grid_index);
        request_combat_music();
        refresh_monster_params(id);
    }
    return tile;
}

void spawn_monster_and_act(int kind, int event, int action, int arrival_action) {
    if (!spawn_monster(kind, event, 0)) return;
    const int id = monster_validate(kind);
    behaviour_set_action(monster_behaviour, id, action, arrival_action);
    if (kind == MONSTER_KRAKEN) play_figure_effect(id, kKrakenSoundClass, FigureSound::Appear);
}

void refresh_monster_params(int id) {
    Figure& monster = figures[id];
    monster.monster_mode = 0;
    monster.target_choices.fill(0);
    const ScenarioEvent* event = get_event(monsters[monster.kind].event);
    if (!event || event->kind != EVENT_MONSTER) return;
    monster.monster_mode = event->monster_aggression;
    monster.target_choices[0] = event->myth_handle;
    monster.target_choices[1] = event->monster_second_target;
    monster.target_choices[2] = event->monster_third_target;
}

int count_active_monsters() {
    int count = 0;
    for (int kind = 0; kind < MONSTER_COUNT; ++kind) {
        const int id = monster_validate(kind);
        if (id && !myth_is_invader_role(kind) && !(figures[id].flags & MonsterFlag::Companion)) ++count;
    }
    return count;
}

bool monster_is_land_kind(int kind) { return kind != MONSTER_KRAKEN && kind != MONSTER_SCYLLA; }
bool monster_is_sea_kind(int kind) { return !monster_is_land_kind(kind) || kind == MONSTER_HARPIES; }
bool monster_flies(int kind) { return kind == MONSTER_HARPIES || kind >= MONSTER_COUNT; }

bool is_sea_monster_figure(int figure) {
    return figures[figure].type == FIG_MONSTER && !monster_is_land_kind(figures[figure].kind);
}

int monster_god_sanctuary(int kind) {
    const int id = monster_validate(kind);
    if (!id || combat_class(figures[id]) == COMBAT_HOSTILE_MONSTER) return 0;
    for (int god = 0; god < GOD_COUNT; ++god) {
        if (god_invader_kind(god) == kind) return god_sanctuary_building(god);
    }
    return 0;
}

MonsterImages monster_image_group(int action) {
    using namespace MonsterAction;
    load_sprite_set("Orvo_Hydra", SLOT_MONSTER);
    ImageGroup group = ImageGroup::MonsterWalk;
    if (action == Dying) group = ImageGroup::MonsterDie;
    if (action == StrikeFromAfar) group = ImageGroup::MonsterSpit;
    if (ActionByte(action).is_any(Fighting, Kill, Engage, Destroy, HitBuilding)) group = ImageGroup::MonsterFight;
    return {group, std::max(sprite_group_frame_count(group), 1)};
}

}  // namespace orvo
