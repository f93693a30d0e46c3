#include "content/art/buildings/site.h"
#include "content/art/painters.h"
#include "content/art/terrain/pieces.h"

// Buildings on the shore are modelled with the water to the north, and turned. Bridges too.
namespace art {
namespace {

using enum Side;
using namespace orvo;

constexpr float kDeck = 0.12f;

Site waterside(int tiles, float waterline) {
    return {tiles, [=, water = shallow_water(), beach = sand(0), land = yard(tiles)](float x, float y) {
                const Colour wet = mix(water(x, y), rgb(0x8AD2C4), smooth_step(waterline - 0.6f, waterline, y));
                return y < waterline ? wet
                                     : mix(beach(x, y), land(x, y), smooth_step(waterline + 0.1f, waterline + 0.4f, y));
            }};
}

void jetty(Model& model, Plot plot) {
    model.box(plot, kDeck - 0.03f, kDeck, planks(kTimber * 1.2f));
    for (float y = plot.y0 + 0.04f; y < plot.y1; y += 0.4f) {
        for (float x : {plot.x0, plot.x1}) model.rod({x, y, 0}, {x, y, kDeck + 0.09f}, 0.028f, kDarkTimber);
    }
}

// With a door on both long sides, since any side may face the viewer.
void shore_hut(Model& model, Plot plot, const Material& walls, const Material& roof) {
    block(model, plot, 0.55f, Roof::GableX, walls, roof);
    model.box({plot.middle().x - 0.11f, plot.y0 - 0.015f, plot.middle().x + 0.11f, plot.y1 + 0.015f}, 0, 0.44f,
              planks(kSeaBlue));
}

Site fishery() {
    Site site = waterside(2, 0.6f);
    jetty(site, {0.7f, 0.08f, 1.35f, 1.2f});
    shore_hut(site, {0.15f, 1.25f, 0.95f, 1.85f}, plaster(), thatch());
    fence(site, {1.8f, 0.9f}, {1.8f, 1.8f}, 0.5f);
    site.sheet(
        [](float u, float v) {
            return Vec3{1.8f + 0.05f * v, 0.9f + 0.9f * u, 0.43f - v * (0.25f + 0.1f * std::sin(u * 9))};
        },
        8, 2, masonry(rgb(0xC8B890), 0.035f));
    site.add(lot_of(GOOD_FISH), at(1.3f, 1.65f)).add(crate(), at(0.35f, 0.95f));
    return site;
}

Site urchin_quay() {
    Site site = waterside(2, 0.6f);
    for (int step = 0; step < 3; ++step)
        site.box({0.45f, 0.15f + 0.17f * step, 1.55f, 1.1f}, 0, 0.04f * (step + 1), masonry());
    shed(site, {0.2f, 1.25f, 1.1f, 1.85f}, 0.55f, Axis::X, stripes(kPurple));
    for (Vec3 place : {Vec3{1.4f, 1.65f}, {1.7f, 1.35f}, {0.6f, 1.55f}}) site.add(lot_of(GOOD_URCHIN), at(place));
    return site;
}

// A quay along the shore, and a stone pier from the middle of it out over the water, where the dock hands work and
// ships tie up; the water shows on both sides of the pier.
Site pier() {
    constexpr Plot kQuay{0.1f, 0.85f, 1.9f, 1.95f}, kPier{0.42f, 0.15f, 1.58f, 0.85f};
    Site site = waterside(2, 0.6f);
    site.box(kQuay, 0, kDeck, masonry(kLimestone, 0.2f)).box(kPier, -0.3f, kDeck, masonry(kLimestone, 0.2f));
    for (float x : {kPier.x0 + 0.12f, kPier.x1 - 0.12f}) {
        site.lathe({x, 0.27f, kDeck}, {{0.05f, 0}, {0.04f, 0.1f}, {0.065f, 0.13f}, {0, 0.16f}}, kDarkTimber);
    }
    for (float x : {kQuay.x0 + 0.12f, kQuay.x1 - 0.12f}) {
        site.lathe({x, 0.97f, kDeck}, {{0.05f, 0}, {0.04f, 0.1f}, {0.065f, 0.13f}, {0, 0.16f}}, kDarkTimber);
    }
    constexpr float kHoist = kPier.x0 + 0.1f;
    site.rod({kHoist, 0.7f, kDeck}, {kHoist, 0.7f, 1.15f}, 0.035f, kTimber)
        .rod({kHoist, 1, 0.85f}, {kHoist, 0.12f, 1.3f}, 0.024f, kTimber);
    site.rod({kHoist, 0.14f, 1.28f}, {kHoist, 0.14f, 0.8f}, 0.008f, kInk).add(crate(), at(kHoist, 0.14f, 0.65f));
    site.add(lot_of(GOOD_WINE), at(1.65f, 1.7f, kDeck))
        .add(crate(), at(0.35f, 1.7f, kDeck))
        .add(sack(), at(0.58f, 1.75f, kDeck));
    return site;
}

Site warship_wharf() {
    Site site = waterside(3, 0.6f);
    site.prism({{1.45f, 0.05f, 0}, {1.45f, 2.9f, 0}, {1.45f, 2.9f, 0.16f}}, {0.9f, 0, 0}, planks(kTimber * 1.2f));
    const Plot hall{0.15f, 0.8f, 1.15f, 2.85f};
    site.box(hall, 0, kStepHeight, masonry());
    gable_roof(site, hall, peristyle(site, hall, kStepHeight, 0.6f, 2, 5), 0.24f, Axis::Y, roof_tiles(), kSeaBlue);
    site.add(log_pile(3), at(0.65f, 1.8f, kStepHeight) * turned(90) * scaled(2.6f, 1.3f, 1.3f));
    site.limb({1.9f, 0.9f, 0.1f}, {1.9f, 2.6f, 0.2f}, 0.035f, 0.035f, kDarkTimber)
        .limb({1.9f, 2.6f, 0.2f}, {1.9f, 2.8f, 0.62f}, 0.035f, 0.02f, kDarkTimber);
    for (int rib = 0; rib < 7; ++rib) {
        const Vec3 keel{1.9f, 1.05f + 0.24f * rib, 0.11f + 0.014f * rib};
        const float beam = 0.12f + 0.14f * std::sin(kPi * (rib + 0.5f) / 7);
        for (float side : {-beam, beam})
            site.rod(keel, keel + Vec3{side, 0, 0.09f}, 0.016f, kStraw)
                .rod(keel + Vec3{side, 0, 0.09f}, keel + Vec3{1.15f * side, 0, 0.28f}, 0.016f, kStraw);
    }
    jetty(site, {2.5f, 0.1f, 2.88f, 1.2f});
    return site;
}

// A stretch of deck along x, for a tile that starts at x = 0. Walkers cross at ground level, so it lies low.
Model bridge_deck(float from, float to) {
    Model deck;
    deck.box({from, 0.14f, to, 0.86f}, -0.1f, 0.02f, masonry(rgb(0xDDD0B4), 0.12f));
    for (float y : {0.1f, 0.82f}) {
        deck.box({from, y, to, y + 0.08f}, -0.16f, 0.15f, masonry());
        for (float x = from + 0.5f; x < to; ++x)
            deck.box({x - 0.09f, y - 0.04f, x + 0.09f, y + 0.12f}, -0.26f, 0.22f, marble(kLimestone * 1.08f));
    }
    return deck;
}

// Head, two middles and head from west to east; the same from south to north; then the two one-tile bridges.
Sprite bridge(int piece) {
    constexpr int kFirstShort = 8;
    const bool is_short = piece >= kFirstShort;
    const bool along_y = is_short ? piece > kFirstShort : piece >= 4;
    const Model deck = bridge_deck(piece < kFirstShort && piece % 4 == 0 ? -1 : 0, piece % 4 == 3 ? 2 : 1);
    const Model placed = deck.placed(turned_on_plot(1, along_y ? -1 : 0));
    const Rect window = is_short ? Rect{-29, 0, 58, 38} : Rect{-60, -47, 120, 104};
    return cutout(render_window(placed, window, {.floor = Floor::None}));
}

}  // namespace

void paint_harbour(Gallery& gallery) {
    const auto paint = [&](ImageGroup group, Site (*site)()) {
        paint_variants(gallery, group, [=](int quarters) { return site().turned(quarters); });
    };
    paint(ImageGroup::FishingWharf, fishery);
    paint(ImageGroup::UrchinQuay, urchin_quay);
    paint(ImageGroup::Dock, pier);
    paint(ImageGroup::WarshipWharf, warship_wharf);
    gallery.paint(ImageGroup::Bridge, bridge);
}

}  // namespace art
