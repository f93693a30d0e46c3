#include "content/art/buildings/site.h"
#include "content/art/painters.h"
#include "content/art/terrain/pieces.h"

// Walls, towers and the gatehouse.
namespace art {
namespace {

constexpr float kWallHeight = 0.6f;
constexpr float kTowerHeight = 2.45f;
constexpr float kGateTowerHeight = 1.4f;

Material wall_stone() { return masonry(rgb(0xCDBE9E), 0.15f); }

// A wall fills its tile, so any two pieces join. One piece serves several patterns, and has merlons wherever any
// of them is open.
Site wall(int piece) {
    NeighbourSamples open;
    for (const orvo::PatternRow& row : orvo::pattern_rows(PatternTable::Wall)) {
        if (row.offsets[0] == piece) open.bits |= row.set;
    }
    Site site(1, paving());
    site.box({0, 0, 1, 1}, 0, kWallHeight, wall_stone());
    for (int side = 0; side < 4; ++side) {
        if (!open[2 * side]) continue;
        Model parapet;
        parapet.box({0, 0, 1, 0.1f}, kWallHeight, kWallHeight + 0.07f, wall_stone());
        merlons(parapet, {0, 0.055f, kWallHeight}, {1, 0.055f, kWallHeight}, wall_stone());
        site.add(parapet, turned_on_plot(1, side));
    }
    return site;
}

Site tower(float height) {
    const Plot shaft{0.12f, 0.12f, 1.88f, 1.88f};
    Site site(2, paving());
    site.box({0, 0, 2, 2}, 0, kWallHeight, wall_stone())
        .taper({0, 0, 2, 2}, kWallHeight, shaft, kWallHeight + 0.12f, wall_stone());
    site.box(shaft, 0, height, wall_stone());
    band(site, shaft, height - 0.12f, height, marble(kLimestone), 0.06f);
    battlements(site, shaft.grown(0.06f), height, wall_stone());
    for (Side side : {Side::Left, Side::Right}) {
        for (float along : {0.6f, 1.4f})
            wall_panel(site, shaft, side, along, 0.08f, height - 0.55f, height - 0.25f, kInk);
    }
    return site;
}

Site gate_tower(int) {
    Site site = tower(kGateTowerHeight);
    block(site, {0.5f, 0.5f, 1.5f, 1.5f}, kGateTowerHeight + 0.35f, Roof::Hip, wall_stone());
    for (Side side : {Side::Left, Side::Right})
        wall_panel(site, {0.12f, 0.12f, 1.88f, 1.88f}, side, 1, 0.36f, 0.75f, 1.28f, kCrimson);
    return site;
}

// The beam between the towers, over the nearer half of the passage. In image 1 the wall runs along x.
Sprite gate_arch(int along_x) {
    const Plot span = along_x ? Plot{0, 0.3f, 1, 0.85f} : Plot{0.3f, 0, 0.85f, 1};
    Model arch;
    arch.box(span, 0.95f, 1.2f, wall_stone());
    gable_roof(arch, span.grown(-0.06f), 1.2f, 0.14f, along_x ? Axis::X : Axis::Y);
    const Point corner = from_site_origin(1, along_x ? Point{0, -72} : Point{7, -82});
    return cutout(render_window(arch, {corner.x, corner.y, along_x ? 58 : 51, 80}, {.floor = Floor::None}));
}

}  // namespace

void paint_defences(Gallery& gallery) {
    paint_variants(gallery, ImageGroup::Wall, wall);
    paint_variants(gallery, ImageGroup::Tower, [](int) { return tower(kTowerHeight); });
    paint_variants(gallery, ImageGroup::GateTower, gate_tower);
    for (ImageGroup passage : {ImageGroup::GatePassageBack, ImageGroup::GatePassageFront}) {
        paint_variants(gallery, passage, [](int) { return Site(1, paving(kLimestone, 4)); });
    }
    gallery.paint(ImageGroup::GateArch, gate_arch);
}

}  // namespace art
