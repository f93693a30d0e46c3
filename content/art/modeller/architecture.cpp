#include "content/art/modeller/architecture.h"

namespace art {
namespace {

constexpr float kOverhang = 0.07f;
constexpr float kRoofThickness = 0.04f;
constexpr Colour kDarkOpening = rgb(0x2C2118);

// Swaps x and y, so that what is written for one axis serves the other.
constexpr Transform kOtherAxis{{0, 1, 0}, {1, 0, 0}};
constexpr Plot swapped(Plot plot) { return {plot.y0, plot.x0, plot.y1, plot.x1}; }

}  // namespace

Vec3 on_wall(Plot plot, Side side, float along, float z, float out) {
    return side == Side::Left ? Vec3{along, plot.y1 + out, z} : Vec3{plot.x1 + out, along, z};
}

void wall_panel(Model& model, Plot plot, Side side, float along, float width, float bottom, float top,
                const Material& material, float out) {
    const Vec3 from = on_wall(plot, side, along - width / 2, 0);
    const Vec3 to = on_wall(plot, side, along + width / 2, 0, out);
    model.box({from.x, from.y, to.x, to.y}, bottom, top, material);
}

void door(Model& model, Plot plot, Side side, float along, float sill, Colour leaf) {
    constexpr float kWidth = 0.24f, kHeight = 0.52f;
    wall_panel(model, plot, side, along, kWidth, sill, sill + kHeight, planks(leaf), 0.02f);
    wall_panel(model, plot, side, along, kWidth + 0.1f, sill + kHeight, sill + kHeight + 0.05f, kLimestone, 0.04f);
}

void window(Model& model, Plot plot, Side side, float along, float sill, Colour shutters) {
    constexpr float kHeight = 0.19f;
    wall_panel(model, plot, side, along, 0.24f, sill, sill + kHeight, shutters);
    wall_panel(model, plot, side, along, 0.11f, sill, sill + kHeight, kDarkOpening, 0.016f);
}

void band(Model& model, Plot plot, float bottom, float top, const Material& material, float out) {
    model.box(plot.grown(out), bottom, top, material);
}

void awning(Model& model, Plot plot, Side side, float from, float to, float height, float reach,
            const Material& cloth) {
    const float rim = height - 0.3f * reach;
    const Vec3 left = on_wall(plot, side, from, rim, reach), right = on_wall(plot, side, to, rim, reach);
    model.face({on_wall(plot, side, from, height), on_wall(plot, side, to, height), right, left}, cloth);
    model.face({left, right, right - kUp * 0.05f, left - kUp * 0.05f}, cloth);
    for (Vec3 corner : {left, right}) model.rod({corner.x, corner.y, 0}, corner, 0.016f, kDarkTimber);
}

void gable_roof(Model& model, Plot plot, float eaves, float rise, Axis ridge, const Material& roof,
                const Material& gable) {
    const Plot walls = ridge == Axis::X ? plot : swapped(plot);
    const Plot rim = walls.grown(kOverhang);
    const float middle = walls.middle().y;
    const float peak = eaves + rise;
    const float drip = eaves - rise * kOverhang / (middle - walls.y0);
    Model shape;
    shape.prism({{walls.x0, walls.y0, eaves}, {walls.x0, walls.y1, eaves}, {walls.x0, middle, peak}},
                {walls.x1 - walls.x0, 0, 0}, gable);
    for (float edge : {rim.y0, rim.y1}) {
        shape.prism({{rim.x0, edge, drip}, {rim.x1, edge, drip}, {rim.x1, middle, peak}, {rim.x0, middle, peak}},
                    kUp * kRoofThickness, roof);
    }
    shape.rod({rim.x0, middle, peak + kRoofThickness}, {rim.x1, middle, peak + kRoofThickness}, 0.026f, roof);
    model.add(shape, ridge == Axis::X ? Transform{} : kOtherAxis);
}

void hip_roof(Model& model, Plot plot, float eaves, float rise, const Material& roof) {
    const Plot rim = plot.grown(kOverhang);
    const Plot ridge = rim.grown(-std::min(rim.x1 - rim.x0, rim.y1 - rim.y0) / 2);
    model.box(rim, eaves - kRoofThickness, eaves, roof).taper(rim, eaves, ridge, eaves + rise, roof);
    for (int corner = 0; corner < 4; ++corner) {
        const auto on = [&](Plot p, float z) { return Vec3{corner & 1 ? p.x1 : p.x0, corner & 2 ? p.y1 : p.y0, z}; };
        model.rod(on(rim, eaves), on(ridge, eaves + rise), 0.02f, roof);
    }
}

void flat_roof(Model& model, Plot plot, float height, const Material& parapet) {
    constexpr float kThickness = 0.06f;
    const float top = height + 0.08f;
    const Plot inner = plot.grown(-kThickness);
    model.box(inner, height, height + 0.01f, plaster(kLimestone));
    model.box({plot.x0, plot.y0, plot.x1, inner.y0}, height, top, parapet);
    model.box({plot.x0, inner.y1, plot.x1, plot.y1}, height, top, parapet);
    model.box({plot.x0, inner.y0, inner.x0, inner.y1}, height, top, parapet);
    model.box({inner.x1, inner.y0, plot.x1, inner.y1}, height, top, parapet);
}

Plot steps(Model& model, Plot plot, int count, const Material& material, float bottom) {
    constexpr float kTread = 0.08f;
    for (int step = 0; step < count; ++step) {
        model.box(plot.grown(-kTread * step), bottom + kStepHeight * step, bottom + kStepHeight * (step + 1), material);
    }
    return plot.grown(-kTread * (count - 1));
}

void column(Model& model, Vec3 foot, float height, const Material& shaft, float radius) {
    const float r = radius > 0 ? radius : 0.025f + height / 22;
    const float neck = height - 1.3f * r;
    model.lathe(foot,
                {{1.25f * r, 0}, {1.25f * r, 0.4f * r}, {r, 0.5f * r}, {0.78f * r, neck}, {1.3f * r, neck + 0.7f * r}},
                shaft);
    model.box(Plot{foot.x, foot.y, foot.x, foot.y}.grown(1.35f * r), foot.z + neck + 0.7f * r, foot.z + height, shaft);
}

void colonnade(Model& model, Vec3 from, Vec3 to, int count, float height, const Material& shaft) {
    for (int i = 0; i < count; ++i) column(model, mix(from, to, count > 1 ? i / (count - 1.f) : 0.5f), height, shaft);
}

float peristyle(Model& model, Plot plot, float floor, float height, int x_count, int y_count, Colour frieze) {
    const Plot line = plot.grown(-0.04f - height / 16);
    for (float y : {line.y0, line.y1}) colonnade(model, {line.x0, y, floor}, {line.x1, y, floor}, x_count, height);
    for (float x : {line.x0, line.x1}) colonnade(model, {x, line.y0, floor}, {x, line.y1, floor}, y_count, height);
    const float beam = floor + height, course = 0.04f + height / 20;
    model.box(plot.grown(-0.02f), beam, beam + course, marble());
    model.box(plot.grown(-0.02f), beam + course, beam + 2 * course, stripes(frieze, kMarble, 0.1f));
    model.box(plot.grown(0.02f), beam + 2 * course, beam + 2.4f * course, marble());
    return beam + 2.4f * course;
}

void temple(Model& model, Plot plot, float height, Axis ridge, Colour accent, Colour roof) {
    constexpr int kSteps = 3;
    constexpr float kFloor = kSteps * kStepHeight;
    const Plot floor = steps(model, plot, kSteps);
    const float width = floor.x1 - floor.x0, depth = floor.y1 - floor.y0;
    const auto columns = [&](float span) { return std::max(2, static_cast<int>(span / (0.14f + height / 4)) + 1); };
    const float eaves = peristyle(model, floor, kFloor, height, columns(width), columns(depth), accent);
    const Plot room = floor.grown(-0.24f * std::min(width, depth));
    model.box(room, kFloor, kFloor + height, masonry(kMarble));
    const Side front = ridge == Axis::X ? Side::Right : Side::Left;
    door(model, room, front, ridge == Axis::X ? room.middle().y : room.middle().x, kFloor, kBronze);
    gable_roof(model, floor.grown(-0.03f), eaves, 0.2f * (ridge == Axis::X ? depth : width), ridge, roof_tiles(roof),
               accent);
}

}  // namespace art
