#include "content/art/modeller/architecture.h"
#include "content/art/modeller/props.h"
#include "content/art/painters.h"
#include "content/art/terrain/pieces.h"

// Tiles that tell the player something: cursors, way stones and the plates of the overlays.
namespace art {
namespace {

constexpr NeighbourSamples kAllRound{0b01010101};

Sprite plate(Colour colour, NeighbourSamples rim, const Model& model = {}) {
    return tile_sprite(
        1,
        [=](float x, float y) {
            float inside = 1;
            for (int side = kNorth; side <= kWest; side += 2)
                inside = rim[side] ? std::min(inside, distance_to(side, x, y)) : inside;
            return colour * (inside < 0.07f ? 0.66f : 1);
        },
        model);
}

// Eight grey rim pieces clockwise from the top corner, two whole plates for houses, and their eight rim pieces.
Sprite overlay_plate(int index) {
    constexpr int kFirstHouse = 8, kFirstHouseRim = 10;
    const Colour colour = index < kFirstHouse ? rgb(0xB8B2A4) : rgb(0xD09468);
    if (index >= kFirstHouse && index < kFirstHouseRim)
        return plate(colour, index == kFirstHouse ? kAllRound : NeighbourSamples{});
    const int outward = kNorthWest + index % kFirstHouseRim;
    NeighbourSamples rim;
    for (int side : {outward - 1, outward, outward + 1}) rim.set(side & 7, side % 2 == 0);
    return plate(colour, rim);
}

Sprite desirability_block(int level, bool house) {
    constexpr int kLevels = 10, kPixelsPerLevel = 3;
    const float worth = level / (kLevels - 1.f);
    const Colour colour = mix(mix(rgb(0xC8382C), rgb(0xE8D060), worth * 2.5f), rgb(0x2C8444), (worth - 0.4f) / 0.6f);
    const float top = std::max(level * kPixelsPerLevel / kPixelsPerHeight, 0.01f);
    Model block;
    block.box({0.03f, 0.03f, 0.97f, 0.97f}, 0, top, colour);
    if (house) hip_roof(block, {0.35f, 0.35f, 0.65f, 0.65f}, top + 0.04f, 0.14f, kWhitewash);
    return plate(colour, kAllRound, block);
}

// A pillar with a pennant: green where people arrive and red where they leave.
Sprite way_stone(int index) {
    Model stone;
    steps(stone, {-0.22f, -0.22f, 0.22f, 0.22f}, 2, masonry());
    stone.taper({-0.09f, -0.09f, 0.09f, 0.09f}, 0.14f, {-0.06f, -0.06f, 0.06f, 0.06f}, 0.62f, marble());
    stone.rod({0, 0, 0.6f}, {0, 0, 1.05f}, 0.014f, kDarkTimber);
    stone.face({{0, 0, 1.05f}, {0, 0, 0.8f}, {0, 0.38f, 0.92f}}, index < 4 ? rgb(0x3FA048) : kCrimson);
    return tile_sprite(1, open_land(index), stone.placed(at(0.5f, 0.5f) * turned(90.f * (index % 4 + index / 4 * 2))));
}

Sprite tile_outline(Colour colour) {
    const Image rim = plate(kWhite, kAllRound).image;
    return cutout(rim.mapped([=](Pixel p) { return Pixel{colour, p.alpha > 0 && p.colour.r < 0.9f ? 1.f : 0.f}; }));
}

}  // namespace

void paint_markers(Gallery& gallery) {
    gallery.paint(ImageGroup::TileMarker, [](int) { return cutout(plate(kWhitewash, kAllRound).image); });
    gallery.paint(ImageGroup::PreviewCover, [](int) { return plate(rgb(0xE6DCB4), kAllRound); });
    gallery.paint(ImageGroup::BrushCursor, [](int i) {
        return tile_outline(i == 0 ? kWhite : i == 1 ? kCrimson : kSaffron);
    });
    gallery.paint(ImageGroup::EntryExitMarker, way_stone);
    gallery.paint(ImageGroup::OverlayPlain,
                  [](int i) { return plate(rgb(0xB8B2A4), i == 0 ? kAllRound : NeighbourSamples{}); });
    gallery.paint(ImageGroup::OverlayPlate, overlay_plate);
    gallery.paint(ImageGroup::DesirabilityGround, [](int i) { return desirability_block(i, false); });
    gallery.paint(ImageGroup::DesirabilityHouse, [](int i) { return desirability_block(i, true); });
}

}  // namespace art
