// The storehouse, the trade buildings and the three wharves at work.

#include <array>

#include "game/economy/buildings/lifecycle.h"
#include "game/figures/figure.h"
#include "game/figures/trades/trade_actions.h"
#include "game/render/animation/building_extras.h"
#include "game/render/city/view_cell.h"
#include "game/shell/base/frame_clock.h"

namespace orvo {
namespace {

struct Scene {
    ImageGroup group;
    Point offset;
};

// One for each side that the water may be on.
using QuarterScenes = std::array<Scene, 4>;

using enum ImageGroup;

constexpr Point kClerkOffset{31, 5};

constexpr QuarterScenes kDockIdle{
    {{DockIdleNorth, {70, 9}}, {DockIdleEast, {60, 18}}, {DockIdleSouth, {47, 19}}, {DockIdleWest, {50, 4}}}};
constexpr QuarterScenes kDockWork{
    {{DockWorkNorth, {70, 18}}, {DockWorkEast, {81, 12}}, {DockWorkSouth, {45, 12}}, {DockWorkWest, {53, 0}}}};

constexpr QuarterScenes kFishUnloading{{{FishUnloadAlong, {74, 19}},
                                        {FishUnloadAcross, {47, 14}},
                                        {FishUnloadAlong, {52, 7}},
                                        {FishUnloadAcross, {71, 3}}}};
constexpr QuarterScenes kBoatAtWharf{{{BoatBuildingNorth, {78, -3}},
                                      {BoatBuildingEast, {72, 13}},
                                      {BoatBuildingSouth, {41, 14}},
                                      {BoatBuildingWest, {45, 0}}}};
constexpr Point kIdleFishermanOffsets[] = {{62, 7}, {65, 31}, {45, 33}, {54, 4}};

constexpr QuarterScenes kUrchinUnloading{{{UrchinUnloadNorth, {61, 20}},
                                          {UrchinUnloadEast, {61, 32}},
                                          {UrchinUnloadSouth, {44, 25}},
                                          {UrchinUnloadWest, {64, 14}}}};
constexpr Point kIdleDiverOffsets[] = {{65, -1}, {72, 23}, {48, 20}, {48, 4}};

struct WharfJob {
    QuarterScenes scenes;
    int counts_per_cycle;
};

constexpr WharfJob kWarshipBuilding{{{{WarshipBuildingNorth, {122, 25}},
                                      {WarshipBuildingEast, {67, 19}},
                                      {WarshipBuildingSouth, {61, -14}},
                                      {WarshipBuildingWest, {115, -19}}}},
                                    10};
constexpr WharfJob kWarshipWharfIdle{{{{WarshipWharfIdleNorth, {95, 3}},
                                       {WarshipWharfIdleEast, {114, 11}},
                                       {WarshipWharfIdleSouth, {76, 17}},
                                       {WarshipWharfIdleWest, {64, 24}}}},
                                     24};
constexpr WharfJob kWarshipRepair{{{{WarshipRepairNorth, {103, 10}},
                                    {WarshipRepairEast, {110, 14}},
                                    {WarshipRepairSouth, {62, 19}},
                                    {WarshipRepairWest, {75, 5}}}},
                                  10};

struct PostJob {
    Scene scene;
    int frames;
};

constexpr PostJob kPostIdle{{TradingPostIdle, {31, -35}}, 39};
constexpr PostJob kPostWork{{TradingPostWork, {33, -35}}, 20};
constexpr int kDrawsPerPostFrame = 2;

// Of `work_state`; in any further state the trading post's animation runs backwards.
constexpr int kNoTrade = 0;
constexpr int kTradeForwards = 1;
constexpr int kCountsPerTrade = 50;

int next_image(Building& building, ImageGroup group, int direction = 0) {
    return sprite_group_advance_frame(group, building.animation_counter, direction);
}

void draw_plain(int image, Point at, Point offset) {
    draw_sprite_facing(image, at + offset - image_anchor_offsets(image), false);
}

void draw_by_rotation(const Building& building, int image, Point at, Point offset) {
    Point corner = offset - image_anchor_offsets(image);
    if (is_view_mirrored()) corner.x = building.size * kTileWidth - sprite_image_size(image).width - corner.x;
    draw_sprite_facing(image, at + corner, is_view_mirrored());
}

void play_by_rotation(Building& building, const QuarterScenes& scenes, Point at) {
    const Scene& scene = scenes[mirrored_view_quarter(building)];
    draw_by_rotation(building, next_image(building, scene.group), at, scene.offset);
}

// He sits facing the water.
void draw_idle_fisherman(Building& wharf, const Point (&offsets)[4], Point at) {
    const int quarter = view_quarter(wharf);
    draw_plain(next_image(wharf, FishermanIdle, 2 * quarter), at, offsets[quarter]);
}

// Gives whether the building was at work.
bool count_trade_work(Building& building) {
    if (building.work_state == kNoTrade) return false;
    if (building.animation_counter >= kCountsPerTrade) building.work_state = kNoTrade;
    building.animation_counter = static_cast<std::uint8_t>(building.animation_counter) + 1;
    return true;
}

bool is_repairing_warship(const Building& wharf) {
    return wharf.boat_slot != 0 && (wharf.wharf_state & kWharfJobMask) == (kWharfRepairing & kWharfJobMask);
}

}  // namespace

int view_quarter(const Building& building) { return (building.orientation - view_orientation() / 2) & 3; }

int mirrored_view_quarter(const Building& building) { return mirror_quarter_direction(view_quarter(building)) & 3; }

void draw_storehouse_animation(Building& storehouse, Point at) {
    draw_plain(next_image(storehouse, StorehouseClerk), at, kClerkOffset);
}

void draw_dock_house_animation(Building& dock_house, Point at) {
    draw_plain(next_image(dock_house, DockHouseClerk), at, kClerkOffset);
}

void draw_dock_animation(Building& dock, Point at) {
    play_by_rotation(dock, count_trade_work(dock) ? kDockWork : kDockIdle, at);
}

void draw_trading_post_animation(Building& post, int tile, Point at) {
    const bool working = count_trade_work(post);
    const PostJob& job = working ? kPostWork : kPostIdle;
    const int cycle = kDrawsPerPostFrame * job.frames;

    // The tile holds the count of the next draw when the animation runs forwards.
    int count = grids.structure_piece[tile];
    if (working && post.work_state != kTradeForwards) count -= 2;
    if (count < 0) count = cycle - kDrawsPerPostFrame;
    if (count >= cycle) count = 0;
    grids.structure_piece[tile] = static_cast<std::uint8_t>(count + 1);
    draw_plain(first_image(job.scene.group) + count / kDrawsPerPostFrame, at, job.scene.offset);
}

void draw_fishing_wharf_animation(Building& wharf, Point at) {
    if (wharf.progress != 0) {
        const Scene& scene = kFishUnloading[view_quarter(wharf)];
        draw_plain(next_image(wharf, scene.group), at, scene.offset);
    } else if (wharf.boat_slot != 0 && figures[wharf.boat_slot].action == FishingBoatAction::Unloading) {
        play_by_rotation(wharf, kBoatAtWharf, at);
    } else {
        draw_idle_fisherman(wharf, kIdleFishermanOffsets, at);
    }
}

// The diver's own action steps the unloading.
void draw_urchin_collector_animation(Building& quay, Point at) {
    if (quay.unloading == 0) return draw_idle_fisherman(quay, kIdleDiverOffsets, at);
    const Scene& scene = kUrchinUnloading[mirrored_view_quarter(quay)];
    draw_by_rotation(quay, sprite_group_frame_image(scene.group, quay.animation_counter, 0), at, scene.offset);
}

// The count moves on at about every second draw, and each cycle of a repair is booked to the warship.
void draw_warship_wharf_animation(Building& wharf, int tile, Point at) {
    const bool repairing = wharf.progress == 0 && is_repairing_warship(wharf);
    const WharfJob& job = wharf.progress != 0 ? kWarshipBuilding : repairing ? kWarshipRepair : kWarshipWharfIdle;
    int count = grids.structure_piece[tile] - 1 + static_cast<int>(clock_ms() % 2);
    if (repairing && count == job.counts_per_cycle - 1) ++figures[wharf.boat_slot].action_timer;
    if (count < 0 || count >= job.counts_per_cycle) count = 0;
    grids.structure_piece[tile] = static_cast<std::uint8_t>(count + 1);
    play_by_rotation(wharf, job.scenes, at);
}

}  // namespace orvo
