#include "game/render/construction/structures.h"

#include <vector>

#include "game/economy/building.h"
#include "game/map/construction/bridges.h"
#include "game/map/construction/gatehouse.h"
#include "game/map/construction/tool.h"
#include "game/map/footprints.h"
#include "game/render/city/geometry.h"
#include "game/render/construction/ghost_kinds.h"
#include "game/render/draw/sprites.h"

namespace orvo {

namespace {

constexpr int kNoImage = -1;
constexpr int kFirstLowBridgeImage = 8;
constexpr Point kHighBridgeOffset = {-31, -47};

// By piece code. A ramp is part of the picture of the head beside it.
struct PieceLook {
    int image = kNoImage;
    int image_when_mirrored = kNoImage;
};

constexpr Slots<PieceLook, BRIDGE_PIECE_COUNT> kPieceLooks = {
    {{}, {}, {0, 7}, {1, 6}, {2, 5}, {3, 4}, {}, {}, {4, 3}, {6, 1}, {5, 2}, {7, 0}, {}, {8, 9}, {9, 8}}};

struct BridgeImage {
    int image = kNoImage;
    Point at;
};

BridgeImage bridge_piece_image(int piece, Point at) {
    const int image = is_view_mirrored() ? kPieceLooks[piece].image_when_mirrored : kPieceLooks[piece].image;
    if (image == kNoImage) return {};
    return {first_image(ImageGroup::Bridge) + image, image < kFirstLowBridgeImage ? at + kHighBridgeOffset : at};
}

void draw_bridge_image(const BridgeImage& piece) { draw_sprite_facing(piece.image, piece.at, is_view_mirrored()); }

// Where the arch of a gatehouse is drawn from its front passage, as the gate runs and the view is mirrored.
struct ArchOffsets {
    Point down_left;
    Point down_right;
};
constexpr ArchOffsets kArchOffsets{{0, -72}, {7, -82}};
constexpr ArchOffsets kMirroredArchOffsets{{51, -82}, {58, -72}};

Point arch_offset(int orientation) {
    const ArchOffsets& offsets = is_view_mirrored() ? kMirroredArchOffsets : kArchOffsets;
    return gatehouse_runs_down_left(orientation) ? offsets.down_left : offsets.down_right;
}

Point raised_position(TilePos pos) {
    return tile_to_screen(pos.x, pos.y) - Point{0, kPixelsPerHeightLevel * grids.height[tile_index(pos)]};
}

}  // namespace

void draw_bridge_tile(int tile, int x, int y) {
    const BridgeImage piece = bridge_piece_image(grids.structure_piece[tile], {x, y});
    if (piece.image != kNoImage) draw_bridge_image(piece);
}

void draw_bridge_preview() {
    find_bridge_span(construction.cursor_x, construction.cursor_y);
    const BridgeBuilder& span = bridge_builder;
    const auto position_of = [&](int i) { return ghost_position(tile_pos(span.start_tile + i * span.step)); };
    if (span.end_tile == 0 || is_too_deep_in_debt()) {
        if (span.span_length > 1) draw_tile_marker(position_of(0), false);
        return draw_tile_marker(position_of(std::max(span.span_length - 1, 0)), true);
    }
    const int direction = (span.direction - view_orientation()) & 7;
    std::vector<BridgeImage> pieces;
    for (int i = span.span_length < kShortestHighBridge ? 0 : 1; i < span.span_length; ++i) {
        const BridgeImage piece = bridge_piece_image(bridge_piece(i, span.span_length, direction), position_of(i));
        if (piece.image != kNoImage) pieces.push_back(piece);
    }
    const ScopedTint tint(kGreenTint);
    for (const BridgeImage& piece : pieces) draw_bridge_image(piece);
    // A bridge that leads away from the viewer is drawn once more from its far end, so that the nearer pieces lie on
    // top.
    if (direction == DIR_N || direction == DIR_W) {
        for (std::size_t k = pieces.size(); k-- > 1;) draw_bridge_image(pieces[k]);
    }
}

void draw_multipart_building_sprites(int id) {
    const Building& gatehouse = buildings[id];
    const auto [back_tower, back_passage, front_passage, front_tower] =
        gatehouse_parts(gatehouse.x, gatehouse.y, gatehouse.orientation);
    const int variant = gatehouse_image_variant(gatehouse.orientation);

    const int arch = first_image(ImageGroup::GateArch) + variant;
    Point at = raised_position(front_passage.pos) + arch_offset(gatehouse.orientation);
    if (is_view_mirrored()) at.x -= sprite_image_size(arch).width;
    draw_sprite_facing(arch, at, is_view_mirrored());

    at = raised_position(footprint_held_corner(front_tower.pos, front_tower.side));
    draw_sprite_and_top(first_image(front_tower.group) + variant, at.x, at.y);
}

}  // namespace orvo
