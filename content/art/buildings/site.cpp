#include "content/art/buildings/site.h"

namespace art {
namespace {

// The frames of an action share one window, since the game draws them all at one place.
Rect action_window(const Site& site, int frames) {
    constexpr int kShadowReach = 26;
    Point low{1000, 1000}, high{-1000, -1000};
    for (int frame = 0; frame < frames; ++frame) {
        const Model moment = site.action(static_cast<float>(frame) / frames);
        for (const Model::Triangle& triangle : moment.triangles()) {
            const Vec3 p = project(triangle.corners[0].point);
            low = {std::min(low.x, static_cast<int>(p.x) - 2), std::min(low.y, static_cast<int>(p.y) - 2)};
            high = {std::max(high.x, static_cast<int>(p.x) + 2), std::max(high.y, static_cast<int>(p.y) + 2)};
        }
    }
    // An even width keeps the place when the game mirrors it.
    return {low.x, low.y, (high.x - low.x + kShadowReach) / 2 * 2, high.y - low.y};
}

}  // namespace

Site Site::turned(int quarters) const {
    const float side = static_cast<float>(tiles);
    Site site(tiles, [floor = ground, back = turned_on_plot(side, -quarters)](float x, float y) {
        const Vec3 before = back({x, y, 0});
        return floor(before.x, before.y);
    });
    site.add(*this, turned_on_plot(side, quarters));
    return site;
}

void paint_variants(Gallery& gallery, ImageGroup group, const std::function<Site(int)>& site) {
    gallery.paint(group, [=](int variant) { return site(variant).sprite(); });
}

void paint_building(Gallery& gallery, ImageGroup group, Site (*make_site)()) {
    gallery.paint(group, [=, frames = layout_of(group).frames](int index) {
        const Site site = make_site();
        if (!site.action) return index == 0 ? site.sprite() : blank();
        const Rect window = action_window(site, frames);
        if (index > 0) return blended(render_window(site.action((index - 1.f) / frames), window));
        Sprite building = site.sprite();
        building.anchor = place_in_tile(building, {}) + Point{window.x, window.y};
        return building;
    });
}

Point from_site_origin(int tiles, Point offset) {
    return offset + Point{1 - kTileStepX * tiles, kTileStepY * (tiles - 1)};
}

Sprite drawn_on_site(int tiles, Point offset, const Model& model) {
    const Rendering whole = render(model);
    const Point corner = whole.origin + from_site_origin(tiles, offset);
    return blended(
        whole.image.cropped({corner.x, corner.y, whole.image.width() - corner.x, whole.image.height() - corner.y}));
}

Sprite anchored_on_site(int tiles, Point offset, const Model& model) {
    Sprite sprite = figure_sprite(model);
    sprite.anchor = sprite.anchor + from_site_origin(tiles, offset);
    return sprite;
}

void block(Model& model, Plot plot, float height, Roof roof, const Material& walls, const Material& cover) {
    const float width = plot.x1 - plot.x0, depth = plot.y1 - plot.y0;
    model.box(plot, 0, height, walls);
    switch (roof) {
        case Roof::GableX: return gable_roof(model, plot, height, 0.26f * depth, Axis::X, cover, walls);
        case Roof::GableY: return gable_roof(model, plot, height, 0.26f * width, Axis::Y, cover, walls);
        case Roof::Hip: return hip_roof(model, plot, height + 0.03f, 0.3f * std::min(width, depth), cover);
        case Roof::Flat: return flat_roof(model, plot, height, walls);
    }
}

void shed(Model& model, Plot plot, float height, Axis ridge, const Material& cover) {
    for (float x : {plot.x0 + 0.03f, plot.x1 - 0.03f}) {
        for (float y : {plot.y0 + 0.03f, plot.y1 - 0.03f}) model.rod({x, y, 0}, {x, y, height}, 0.032f, kTimber);
    }
    gable_roof(model, plot, height, 0.28f * (ridge == Axis::X ? plot.y1 - plot.y0 : plot.x1 - plot.x0), ridge, cover,
               planks());
}

void stoa(Model& model, Plot plot, float height, Side open, Colour wall) {
    const bool left = open == Side::Left;
    const float from = (left ? plot.x0 : plot.y0) + 0.08f, to = (left ? plot.x1 : plot.y1) - 0.08f;
    model.box(plot, 0, kStepHeight, marble());
    model.box({plot.x0, plot.y0, left ? plot.x1 : plot.x0 + 0.1f, left ? plot.y0 + 0.1f : plot.y1}, 0, height,
              plaster(wall));
    colonnade(model, on_wall(plot, open, from, kStepHeight, -0.08f), on_wall(plot, open, to, kStepHeight, -0.08f),
              static_cast<int>((to - from) / 0.33f) + 1, height - kStepHeight);
    model.box(plot, height, height + 0.1f, marble());
    gable_roof(model, plot.grown(-0.03f), height + 0.1f, 0.16f, left ? Axis::X : Axis::Y, roof_tiles(), marble());
}

void portico(Model& model, Plot plot, Side side, float along, float width, float height, int columns, Colour accent) {
    constexpr float kReach = 0.36f;
    const Vec3 far = on_wall(plot, side, along - width / 2, 0),
               near = on_wall(plot, side, along + width / 2, 0, kReach);
    const Plot porch{far.x, far.y, near.x, near.y};
    model.box(porch.grown(0.04f), 0, kStepHeight, marble());
    colonnade(model, on_wall(plot, side, along - width / 2 + 0.07f, kStepHeight, kReach - 0.07f),
              on_wall(plot, side, along + width / 2 - 0.07f, kStepHeight, kReach - 0.07f), columns, height);
    model.box(porch, kStepHeight + height, kStepHeight + height + 0.1f, marble());
    gable_roof(model, porch.grown(-0.02f), kStepHeight + height + 0.1f, 0.2f * width,
               side == Side::Left ? Axis::Y : Axis::X, roof_tiles(), accent);
    door(model, plot, side, along, kStepHeight, kBronze);
}

void windows(Model& model, Plot plot, Side side, int count, float sill, Colour shutters) {
    const float from = side == Side::Left ? plot.x0 : plot.y0, to = side == Side::Left ? plot.x1 : plot.y1;
    for (int i = 0; i < count; ++i) window(model, plot, side, mix(from, to, (i + 0.5f) / count), sill, shutters);
}

void merlons(Model& model, Vec3 from, Vec3 to, const Material& stone) {
    constexpr float kHalfWidth = 0.055f;
    const int count = static_cast<int>(std::lround(length(to - from) / 0.25f));
    for (int i = 0; i < count; ++i) {
        const Vec3 foot = mix(from, to, (i + 0.5f) / count);
        model.box(Plot{foot.x, foot.y, foot.x, foot.y}.grown(kHalfWidth), foot.z, foot.z + 0.17f, stone);
    }
}

void battlements(Model& model, Plot plot, float floor, const Material& stone) {
    flat_roof(model, plot, floor, stone);
    const Plot line = plot.grown(-0.05f);
    for (float y : {line.y0, line.y1}) merlons(model, {plot.x0, y, floor}, {plot.x1, y, floor}, stone);
    for (float x : {line.x0, line.x1}) merlons(model, {x, plot.y0, floor}, {x, plot.y1, floor}, stone);
}

void pool(Model& model, Plot plot, const Material& rim) {
    flat_roof(model, plot, 0.02f, rim);
    model.box(plot.grown(-0.05f), 0, 0.06f, pool_water());
}

Model statue(const Costume& costume, const Pose& pose, float size, const Material& stuff) {
    constexpr float kPlinth = 0.24f;
    Model whole = puppet(costume, pose).cast_in(stuff).placed(at(0, 0, kPlinth) * facing(3.4f));
    whole.box({-0.11f, -0.11f, 0.11f, 0.11f}, 0, kPlinth, marble(kLimestone))
        .box({-0.14f, -0.14f, 0.14f, 0.14f}, 0, 0.05f, marble());
    return whole.placed(scaled(size));
}

Model person(float x, float y, float direction, const Costume& costume, const Pose& pose, float z) {
    return puppet(costume, pose).placed(at(x, y, z) * facing(direction) * scaled(0.92f));
}

Model mallet() {
    return Model()
        .rod({0, 0, -0.03f}, {0, 0, 0.17f}, 0.011f, kTimber)
        .rod({0, -0.045f, 0.17f}, {0, 0.045f, 0.17f}, 0.03f, kGreyStone);
}

}  // namespace art
