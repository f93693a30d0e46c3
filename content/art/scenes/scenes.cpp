#include <optional>

#include "content/art/interface/emblems.h"
#include "content/art/interface/stonework.h"
#include "content/art/kit/canvas.h"
#include "content/art/kit/noise.h"
#include "content/art/modeller/renderer.h"
#include "content/art/painters.h"
#include "content/art/scenes/island_town.h"
#include "content/art/scenes/vignettes.h"

// The full-screen pictures: views of one town at different hours. At 800 x 600 the game shows only their middle. The
// lists of maps, campaigns and adventures show small landscapes, each its own.
namespace art {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

struct Hour {
    Colour zenith;
    Colour horizon;
    Colour clouds;
    Colour sea;
    Colour sunlight;
    Colour skylight;
    float sun_height;
};

constexpr Hour kNoon{rgb(0x2F78C8),         rgb(0xCDE8F2),         kWhite, rgb(0x1668AC),
                     {0.66f, 0.58f, 0.44f}, {0.56f, 0.59f, 0.68f}, 0.7f};
constexpr Hour kDawn{rgb(0x5C8CCC),        rgb(0xFCDCB4),        rgb(0xFFF0E0), rgb(0x2C70A4),
                     {0.8f, 0.62f, 0.42f}, {0.5f, 0.52f, 0.62f}, 0.4f};
constexpr Hour kSunset{rgb(0x4C4C94),         rgb(0xFCB060),        rgb(0xFFC8A0), rgb(0x34508C),
                       {0.95f, 0.58f, 0.26f}, {0.44f, 0.4f, 0.54f}, 0.28f};
constexpr Hour kNight{rgb(0x0C1636),         rgb(0x3C5488),       rgb(0x6878A4), rgb(0x10284C),
                      {0.26f, 0.32f, 0.46f}, {0.2f, 0.25f, 0.4f}, 0.6f};

struct Shot {
    const char* file;
    const Hour& hour;
    Vec3 focus;
    float zoom;
    float bearing;
    int horizon;
    const char* title = nullptr;
    const char* subtitle = nullptr;
    float elevation = 14;  // degrees
    std::optional<Scenery> scenery{};  // in place of the town
};

// The landscapes are seen from higher up than the town, and fill the picture nearly to its top.
constexpr float kSceneryElevation = 17;
constexpr int kSceneryHorizon = 150;

constexpr Vec3 kWholeTown{0.5f, 0.5f, 3.1f};
constexpr const char* kMotto = "A city among the gods";

const Shot kShots[] = {
    {"Orvo_FE_MainMenu.jpg", kNoon, {2.6f, -1.6f, 4.5f}, 1.05f, 0, 330, "ORVO", kMotto},
    {"orvo_title.jpg", kSunset, {2.6f, -1.6f, 3.3f}, 1.05f, 0, 330, "ORVO", kMotto},
    {"orvo_load1.jpg", kDawn, {2.6f, -1.6f, 3.3f}, 1.05f, 0, 330, "ORVO", kMotto},
    {"orvo_opening.jpg", kDawn, kHarbour + kUp, 2, -20, 40},
    {"Orvo_FE_ChooseGame.jpg", kNoon, kHarbour + kUp * 1.5f, 1.7f, 25, 60},
    {"Orvo_FE_CampaignSelection.jpg", kDawn, kWholeTown, 0.95f, 30, 330},
    {"Orvo_FE_tutorials.jpg", kNoon, kTheatreHill + kUp, 2, 20, 100},
    {"fe_campaign.jpg", kDawn, kLighthouse + kUp * 2, 1.6f, -35, 130},
    {"fe_history.jpg", kSunset, kAcropolis + kUp, 1.7f, 30, 470},
    // The maps that an author opens: settlers laying out a new town.
    {"fe_mapeditor.jpg", kNoon, {}, 2.4f, -10, kSceneryHorizon, nullptr, nullptr, kSceneryElevation, Scenery::Founding},
    {"fe_council.jpg", kNoon, kAcropolis + kUp, 2.2f, -20, 500},
    {"orvo_briefing.jpg", kDawn, kAcropolis, 1.4f, -25, 400},
    {"orvo_victory.jpg", kSunset, kWholeTown, 1.1f, 15, 320},
    {"demo1.jpg", kSunset, {2.6f, -1.6f, 3.3f}, 1.05f, 0, 330, "Farewell", "Right-click or press a key"},
    {"demo2.jpg", kNight, {2.6f, -1.6f, 3.3f}, 1.05f, 0, 330, "Sleep well", "Your city will wait for you"},
    {"demo3.jpg", kDawn, {0, -6, 5.5f}, 1.5f, 10, 520, "ORVO", "Thank you for playing"},
};

Colour sky_at(const Shot& shot, int x, int y) {
    const float up = 1 - static_cast<float>(y) / shot.horizon;
    const float far = 1 / (up * shot.horizon / 400 + 0.22f);
    const float cloud = fractal_noise((x - kWidth / 2) * far / 420 + shot.bearing, 2.6f * far, 2, 5);
    const Colour clear = mix(shot.hour.horizon, shot.hour.zenith, std::pow(up * shot.horizon / 380, 0.75f));
    const Colour sky =
        mix(clear, shot.hour.clouds, 0.85f * smooth_step(0.52f, 0.74f, cloud) * smooth_step(0, 0.15f, up));
    const float far_islands = 150 * (fractal_noise(x / 190.f + shot.bearing, 7, 0, 5) - 0.48f);
    return shot.horizon - y < far_islands ? mix(shot.hour.horizon, shot.hour.zenith * 0.75f, 0.42f) : sky;
}

Colour sea_at(const Shot& shot, int x, int y) {
    const float near = (y - shot.horizon) / 420.f;
    const float far = 1 / (near + 0.12f);
    const float waves = fractal_noise((x - kWidth / 2) * far / 55, 42 * far, 4, 3);
    const Colour water = mix(mix(shot.hour.horizon, shot.hour.sea, 0.55f), shot.hour.sea, smooth_step(0, 0.3f, near));
    return mix(water * (0.9f + 0.22f * waves), shot.hour.horizon, 0.4f * smooth_step(0.62f, 0.85f, waves));
}

// Turquoise shallows round whatever stands in the sea. `scale` is the picture's width to the full screen's.
void add_shallows(Image& picture, const Image& land, const Shot& shot, float scale) {
    const int width = picture.width(), height = picture.height();
    const auto scaled = [scale](float pixels) { return std::max(1, static_cast<int>(pixels * scale)); };
    std::vector<float> near_land;
    for (int i = 0; i < width * height; ++i) near_land.push_back(land.get(i % width, i / width - scaled(6)).alpha);
    box_blur(near_land, width, scaled(16));
    box_blur(near_land, width, scaled(12));
    const Colour turquoise = rgb(0x58D0D0) * (shot.hour.skylight + shot.hour.sunlight * 0.6f);
    for (int y = static_cast<int>(shot.horizon * scale); y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Colour& water = picture.at(x, y).colour;
            water = mix(water, turquoise,
                        1.3f * near_land[y * width + x] * smooth_step(120, 260, y / scale - shot.horizon));
        }
    }
}

Image title_of(const Shot& shot) {
    constexpr Vec2 kPlace{736, 282};
    const std::string title = shot.title;
    const float size = title.size() <= 4 ? 96 : 62;
    Canvas canvas(kWidth, kHeight);
    canvas.text(title, {kPlace.x + 3, kPlace.y + 4}, size, Typeface::Bold, 5).stroke({kInk, 0.4f}, 9);
    canvas.text(title, kPlace, size, Typeface::Bold, 5).stroke(rgb(0x5A2410), 7).fill({rgb(0xFFF6C8), rgb(0xE09C28)});
    canvas.text(shot.subtitle, {kPlace.x, kPlace.y + 50}, 23).stroke(kDeepBlue, 4).fill(kWhite);
    Image image = canvas.image();
    constexpr int kBandLength = 296;
    const Image band = Image::from(kBandLength, kMeanderWidth * 2, [](int x, int y) {
        return Pixel{meander(x / 2, y / 2), 1};
    });
    image.draw(band, {static_cast<int>(kPlace.x) - kBandLength / 2, static_cast<int>(kPlace.y) + 12});
    return image;
}

// `shot` framed for a picture of this size: the same view as on the full screen, but the size of its width.
Image paint_view(const Shot& shot, const Model& model, int width, int height, float shadow_detail) {
    const float scale = static_cast<float>(width) / kWidth;
    const View view{.zoom = shot.zoom * scale,
                    .elevation = shot.elevation,
                    .bearing = shot.bearing,
                    .sun = turned(shot.bearing)({-0.2f, 0.75f, shot.hour.sun_height}),
                    .sunlight = shot.hour.sunlight,
                    .skylight = shot.hour.skylight,
                    .floor = Floor::Hides,
                    .shadow_detail = shadow_detail,
                    .samples = 2};
    const Vec3 middle = project(shot.focus, view);
    const Rect window{static_cast<int>(middle.x) - width / 2, static_cast<int>(middle.y) - height / 2, width, height};
    const Image land = render_window(model, window, view);
    Image picture = Image::from(width, height, [&](int x, int y) {
        const int full_x = static_cast<int>(x / scale), full_y = static_cast<int>(y / scale);
        return Pixel{full_y < shot.horizon ? sky_at(shot, full_x, full_y) : sea_at(shot, full_x, full_y), 1};
    });
    add_shallows(picture, land, shot, scale);
    picture.draw(land, {});
    return picture;
}

constexpr float kTownShadowDetail = 1.6f;
constexpr float kSceneryShadowDetail = 5;

// The shot at this size, of the town or of its landscape.
Image paint_scene(const Shot& shot, int width, int height) {
    if (shot.scenery) return paint_view(shot, scenery(*shot.scenery), width, height, kSceneryShadowDetail);
    return paint_view(shot, island_town(), width, height, kTownShadowDetail);
}

Image paint_shot(const Shot& shot) {
    Image picture = paint_scene(shot, kWidth, kHeight);
    if (shot.title) picture.draw(title_of(shot), {});
    return picture;
}

// The pictures of the lists: landscapes, and the town of the title picture.
constexpr Shot in(Scenery scenery, const Hour& hour, float zoom = 3.2f, float bearing = 0, Vec3 focus = {}) {
    return {"", hour, focus, zoom, bearing, kSceneryHorizon, nullptr, nullptr, kSceneryElevation, scenery};
}

constexpr Shot kTownView{"", kNoon, kWholeTown, 0.95f, 10, 330};
constexpr Shot kTownAtNight{"", kNight, kAcropolis, 1.3f, -25, 400};

using enum Scenery;

// The first five show the maps of the same number; an author may choose any of them for his own.
const Shot kMapViews[] = {
    in(Farmland, kNoon),
    in(Harbour, kNoon),
    in(MonsterIsle, kSunset),
    kTownView,
    in(Founding, kDawn),
    in(Vineyard, kNoon),
    in(Quarry, kNoon),
    in(Pasture, kDawn),
    in(Sanctuary, kSunset),
    in(Garrison, kDawn),
    in(Theatre, kNoon),
    in(Avenue, kNoon),
    in(Harbour, kSunset, 4.2f, 20),
    in(Farmland, kSunset, 4.2f, -20),
    kTownAtNight,
    in(MonsterIsle, kNight, 4.0f, 25),
    in(Pasture, kNoon, 4.2f, -25),
    in(Vineyard, kSunset, 4.0f, 25),
    in(Sanctuary, kNight, 4.2f, -20),
};

// By campaign: the farmer's, the merchant's, the builder's, the priest's and the soldier's way.
const Shot kCampaignViews[] = {
    in(Farmland, kDawn, 3.0f, 15), in(Harbour, kNoon, 3.0f, -15), in(Avenue, kNoon, 3.0f, 15),
    in(Sanctuary, kSunset, 3.0f, -10), in(Garrison, kDawn, 3.0f, 15),
};

// The first is the built-in adventure's, of a city's founding.
const Shot kAdventureViews[] = {
    in(Founding, kDawn, 2.7f, 10), in(Harbour, kSunset, 2.7f, -15), in(Sanctuary, kNoon, 2.7f, 15),
    in(Garrison, kSunset, 2.7f, -10), in(MonsterIsle, kNoon, 2.7f, 20), in(Farmland, kNoon, 2.7f, -15),
    kTownView, in(Theatre, kSunset, 2.7f, 15), in(Quarry, kDawn, 2.7f, -10),
};

// Painted twice the size and then shrunk, for smooth edges.
constexpr int kOversampling = 2;
constexpr int kPictureBorder = 3;

Sprite framed_view(Shot shot, int width, int height) {
    const int inner_width = width - 2 * kPictureBorder, inner_height = height - 2 * kPictureBorder;
    // The town's views were framed for the full screen's shape; a list picture is wider, and shows their middle.
    if (!shot.scenery) shot.horizon = static_cast<int>(shot.horizon - (kHeight - kWidth * inner_height / inner_width) / 2);
    const Image picture = paint_scene(shot, inner_width * kOversampling, inner_height * kOversampling).shrunk(kOversampling);
    return plain(centred_on(slab(width, height, kSaffron), picture));
}

void paint_list_pictures(Gallery& gallery) {
    gallery.paint(ImageGroup::MapPictures, [](int index) { return framed_view(kMapViews[index], 224, 144); });
    gallery.paint(ImageGroup::CampaignPictures,
                  [](int index) { return framed_view(kCampaignViews[index], 224, 144); });
    for (int index = 0; index < static_cast<int>(std::size(kAdventureViews)); ++index) {
        gallery.paint(group_named("AdventurePicture" + std::to_string(index)),
                      [index](int) { return framed_view(kAdventureViews[index], 384, 336); });
    }
    gallery.paint(ImageGroup::GoalMarks, [](int met) {
        return plain(centred_on(slab(16, 16, kButtonStone, Relief::Sunk), met ? emblem(Emblem::Tick, 15) : Image()));
    });
}

}  // namespace

void paint_scenes(Gallery& gallery) {
    paint_list_pictures(gallery);
    for (const Shot& shot : kShots)
        gallery.picture(std::string("data/") + shot.file, [&shot] { return paint_shot(shot); });
}

}  // namespace art
