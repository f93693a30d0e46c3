#pragma once

// The editor's points menu. Each marks the map as changed.
namespace orvo {

void reset_killer_points();
void reset_fishing_points();  // and the urchins'
void reset_invasion_points();
void reset_disembark_points();
void reset_prey_points();
void reset_disaster_points();  // and the earthquake's
void reset_monster_points();
void reset_editor_map_points();  // all seven

void rebuild_terrain_graphics();

}  // namespace orvo
