// The two file formats. No row may ever move; a new one goes at the end.
#include "game/shell/save/chunk_tables.h"

#include <algorithm>
#include <type_traits>

#include "game/economy/building.h"
#include "game/economy/buildings/fire.h"
#include "game/economy/buildings/lifecycle.h"
#include "game/economy/buildings/statistics.h"
#include "game/economy/calendar.h"
#include "game/economy/city.h"
#include "game/economy/games.h"
#include "game/economy/storage/storage_record.h"
#include "game/economy/trade/traders.h"
#include "game/figures/figure.h"
#include "game/figures/routes.h"
#include "game/map/disasters/disasters.h"
#include "game/map/disasters/landslide.h"
#include "game/map/grids.h"
#include "game/map/routes/route_search.h"
#include "game/map/terrain/ground_images.h"
#include "game/map/terrain/regrowth.h"
#include "game/map/terrain/terrain_depth.h"
#include "game/myth/army/company.h"
#include "game/myth/army/rally_points.h"
#include "game/myth/gods/god.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/monuments/monument.h"
#include "game/myth/myth_table.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/goals/goal.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/messages/message_log.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/city_history.h"
#include "game/scenario/world/world_map.h"
#include "game/scenario/world/world_routes.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/alerts.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/random.h"
#include "game/shell/base/settings.h"
#include "game/shell/save/compressed_block.h"
#include "game/shell/save/scenario_start.h"

namespace orvo {

SavedNames saved_names;
int file_version = kFileVersion;

namespace {

using enum Stored;

// A row of Count elements of Size bytes. The file format states both, so a record that changes no longer compiles.
template <int Size, int Count = 1, class T>
constexpr SaveChunkEntry row(T& variable, Stored stored = Raw, std::span<const ChunkConverter> converters = {}) {
    static_assert(sizeof(T) == Size * Count && sizeof(T) <= kLargestBlock && std::is_trivially_copyable_v<T>);
    return {stored, &variable, Size, Count, converters};
}

template <int Size, class T>
constexpr SaveChunkEntry grid(T& variable, Stored stored = Compressed) {
    return row<Size, kGridCells>(variable, stored);
}

// The bytes of a row that nothing uses, which are read and written back.
template <int Row, int Length>
std::uint8_t unused_bytes[Length];

template <int Row, int Size = 4, int Count = 1>
constexpr SaveChunkEntry unused(Stored stored = Raw) {
    return row<Size, Count>(unused_bytes<Row, Size * Count>, stored);
}

// Events were once 104 bytes long, and the last two of them meant something else.
void convert_event_list_v130(ByteSpan block, bool present) {
    constexpr int kOldEventSize = 104;
    constexpr int kKeptBytes = 102;
    constexpr int kClearedBytes = 4;
    if (!present) return;
    ByteReader old(block);
    EventList list{};
    event_list_init(list);
    old.read_into(bytes_of(list.count));
    for (ScenarioEvent& event : list.events) {
        old.read_into(bytes_of(event).first(kOldEventSize));
        std::ranges::fill(bytes_of(event).subspan(kKeptBytes, kClearedBytes), 0);
    }
    old.read_into(bytes_of(list).subspan(offsetof(EventList, editor_selection)));
    std::ranges::copy(bytes_of(list), block.begin());
}

constexpr ChunkConverter kEventListConverters[] = {{130, convert_event_list_v130}};

constexpr SaveChunkEntry kGameRows[] = {
    row<1>(settings.previous_episode),  // row 3
    row<19184>(city, Compressed),
    row<4>(calendar.year),
    row<4>(calendar.month),
    row<476, 22>(world_cities, Compressed),
    row<4, 36>(good_prices),
    row<2032>(scenario),
    row<40, 200>(world_slots, Compressed),  // 10
    row<1>(play_mode),
    row<4>(settings.difficulty),
    row<124, 150>(event_list.events),
    row<4>(event_list.count),
    grid<1>(grids.draw_bits),
    grid<2>(grids.building_id),
    grid<4>(grids.terrain),
    grid<1>(grids.info_mark),
    grid<2>(grids.first_figure),
    grid<1>(grids.tile_marks),  // 20
    grid<1>(grids.structure_piece),
    grid<1>(grids.random_byte, Raw),
    grid<1>(grids.desirability),
    grid<1>(grids.paint_lock),
    grid<2>(grids.wall_damage),
    grid<1>(grids.undo_backup_a),
    grid<1>(grids.undo_backup_b),
    row<388, 2000>(figures, Compressed),
    row<2, 1000>(route_store.route_owner, Compressed),
    row<1, 500000>(route_store.route_steps, Compressed),  // 30
    row<156, 100>(companies, Compressed),
    unused<32>(),
    row<1>(games.games_on),
    row<32, 2>(saved_names),
    row<280, 4000>(buildings, Compressed),
    row<4>(view_rotation),
    row<4>(calendar.tick),
    row<4>(calendar.day),
    row<4>(calendar.total_days),
    row<4>(highest_building_id_ever),  // 40
    unused<41>(),
    row<4>(random_state.register_a),
    row<4>(random_state.register_b),
    row<4>(map_settings.view_origin_column),
    row<4>(map_settings.view_origin_row),
    row<4>(population_graph_mode),
    unused<47>(),
    row<4>(world_map.scroll_y),
    row<4>(world_map.scroll_x),
    row<4>(world_map.selected_slot),  // 50
    row<4, 36>(good_producers),
    row<4, 36>(good_producers_active),
    row<4>(scenario_end_year),
    row<60, 1000>(message_log.entries, Compressed),
    row<4>(message_log.sequence_counter),
    row<4>(message_log.count),
    row<4>(message_log.newest),
    row<1, 10>(advice_state.flags),
    row<4, 20>(advice_state.counters),
    row<4, 20>(advice_state.cooldowns),  // 60
    row<4>(burning_list.burning_total),
    row<4>(burning_list.count),
    row<4>(figure_serial),
    unused<64>(),
    row<4>(settings.missions_won),
    row<4>(settings.custom_game),
    row<128, 70>(city_sound_channels),
    row<4>(highest_building_id),
    row<88, 100>(trader_ledgers),
    row<4>(next_trader_ledger),  // 70
    row<2, 500>(burning_list.ids, Compressed),
    unused<72, 2, 500>(Compressed),
    unused<73, 2, 4000>(Compressed),
    row<4>(mission_features.first_episode_over),
    row<4>(world_map_lock),
    unused<76>(),
    unused<77>(),
    unused<78>(),
    unused<79>(),
    unused<80>(),
    row<268, 200>(storage_records),
    unused<82>(),
    row<4>(building_serial_counter),
    unused<84>(),
    row<4>(weighted_routing_count),
    row<4>(routing_count),
    unused<87>(),
    row<4>(entry_exit_markers.entry_x),
    row<4>(entry_exit_markers.entry_y),
    row<4>(entry_exit_markers.exit_x),  // 90
    row<4>(entry_exit_markers.exit_y),
    row<2>(army_serial),
    row<4>(relocated_building_count),
    row<4>(lost_building_count),
    row<65>(current_map_name),
    row<8, 4>(view_bookmarks),
    row<4>(entry_exit_markers.entry_tile),
    row<4>(entry_exit_markers.exit_tile),
    grid<1>(grids.meadow_level, Raw),
    unused<100, 4, 4>(),
    row<324, 232>(world_routes, Compressed),
    grid<1>(grids.regrowth, Raw),
    row<32>(regrowth_state),
    row<36>(terrain_depth_params, Compressed),
    grid<4>(grids.service_trails),
    row<1, 26>(mission_features.unlocked),
    row<1, 13>(mission_features.pages),
    grid<1>(grids.rubble_type),
    grid<1>(grids.scrub_amount),
    row<4>(calendar_saved_word),  // 110
    grid<1>(grids.height),
    grid<1>(grids.height_layer2),
    row<4, 334>(figure_name_counter, Compressed),
    row<4>(world_map.picture_number),
    row<28, 8>(disaster_slots),
    row<1, 40>(build_permission_counters),
    row<4>(games.outcome),
    row<1>(games.holder),
    unused<119, 4, 900>(),
    row<52, 12>(gods),  // 120
    row<8, 32>(rally_points),
    row<224>(myth_table),
    row<32, 14>(monsters),
    row<28, 6>(heroes),
    row<200>(prepared_advice_text),
    row<1, 199>(walker_ban_days),
    row<1, 17>(meadow_ring_memory),
    row<76, 6>(goal_list.goals),
    row<4>(goal_list.count),
    row<1, 40>(commemorative_counts),  // 130
    row<4>(chosen_god),
    row<112, 4>(alert_locations),
    row<4>(city_history.count),
    row<16, 2000>(city_history.entries),
    row<4>(landslide_sites.site_count),
    row<36, 10>(landslide_sites.sites),
    row<1>(settings.city_alert_switch),
};
static_assert(kHeaderRows + std::size(kGameRows) == 138);

// Up to the count of events.
constexpr int kSummaryRows = 15 - kHeaderRows;

constexpr SaveChunkEntry kMapRows[] = {
    grid<4>(grids.terrain_image),  // row 4
    grid<1>(grids.draw_bits),
    grid<4>(grids.terrain),
    grid<1>(grids.tile_marks),
    grid<1>(grids.random_byte),
    grid<1>(grids.paint_lock),
    row<4>(random_state.register_a),  // 10
    row<4>(random_state.register_b),
    row<4>(map_settings.view_origin_column),
    row<4>(map_settings.view_origin_row),
    row<2032>(scenario),
    grid<1>(grids.meadow_level),
    row<18628>(event_list, Raw, kEventListConverters),
    row<40, 200>(world_slots, Compressed),
    row<324, 232>(world_routes, Compressed),
    grid<1>(grids.regrowth),
    row<36>(terrain_depth_params, Compressed),  // 20
    row<4, 36>(good_prices),
    grid<1>(grids.scrub_amount),
    grid<1>(grids.height),
    grid<1>(grids.height_layer2),
    row<476, 22>(world_cities, Compressed),
    row<4>(world_map.picture_number),
    row<52, 12>(gods),
    row<224>(myth_table),
    row<76, 6>(goal_list.goals),
    row<4>(goal_list.count),  // 30
    row<4>(landslide_sites.site_count),
    row<36, 10>(landslide_sites.sites),
};
static_assert(1 + kHeaderRows + std::size(kMapRows) == 33);

}  // namespace

ChunkTable game_chunk_table() { return {"", kGameRows}; }

ChunkTable game_summary_chunk_table() { return {"", std::span(kGameRows).first(kSummaryRows)}; }

ChunkTable map_chunk_table() { return {"MAPS", kMapRows}; }

}  // namespace orvo
