#pragma once

// The action routines of the figure type table. Each steps `current_figure` by one tick.

namespace orvo {

// Migrants
void immigrant_action();
void emigrant_action();
void vagrant_action();

// Carriers
void cart_action();
void warehouseman_action();
void figure_action_deliveryman();
void figure_action_oxcart();
void figure_action_agora_vendor();
void figure_action_vendor_assistant();

// Walkers of the streets
void clerk_action();
void superintendent_action();
void healer_action();
void peddler_action();
void worker_action();
void performer_action();
void figure_action_waterbearer();
void figure_action_nobleman();
void figure_action_watchman();
void figure_action_plague_carrier();
void figure_action_contestant();

// Criminals
void disgruntled_citizen_action();
void mugger_action();
void thief_action();
void vandal_action();

// Trades
void grower_action();
void shearer_action();
void milker_action();
void fishing_boat_action();
void figure_action_hunter();
void figure_action_hunter_spear();
void figure_action_woodcutter();
void figure_action_miner();
void figure_action_urchin_collector();
void figure_action_artisan();

// Traders
void caravan_action();
void van_follower_action();
void trade_ship_action();

// Markers and effects
void fire_action();
void map_flag_action();
void ambient_action();
void xguy_action();

// Soldiers
void rabble_action();
void hoplite_action();
void horseman_action();
void standard_action();
void figure_action_wall_guard();
void figure_action_ballista();
void figure_action_player_missile();
void figure_action_enemy_missile();
void figure_action_enemy_archer();
void figure_action_enemy_infantry();
void figure_action_enemy_horseman();

// Warships and wreckage
void figure_action_trireme();
void figure_action_enemy_transport();
void figure_action_enemy_warship();
void figure_action_shipwreck();
void figure_action_flotsam();

// Animals
void figure_action_horse();
void figure_action_sheep();
void figure_action_goat();
void figure_action_boar();
void figure_action_wolf();

// Myth
void figure_action_priest();
void figure_action_god();
void figure_action_monster();
void figure_action_hero();
void figure_action_turned_to_stone();
void figure_action_piper_follower();

}  // namespace orvo
