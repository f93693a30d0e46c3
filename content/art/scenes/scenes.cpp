#include <array>
#include <mutex>

#include "content/art/interface/emblems.h"
#include "content/art/interface/stonework.h"
#include "content/art/kit/canvas.h"
#include "content/art/kit/noise.h"
#include "content/art/modeller/renderer.h"
#include "content/art/painters.h"
#include "content/art/scenes/island_town.h"

// The full-screen pictures: views of one town at different hours. At 800 x 600 the game shows only their middle.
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
};

constexpr Vec3 kWholeTown{0.5f, 0.5f, 3.1f};
constexpr const char* kMotto = "A city among the gods";

const Shot kShots[] = {
    {"Orvo_FE_MainMenu.jpg", kNoon, {2.6f, -1.6f, 3.3f}, 1.05f, 0, 330, "ORVO", kMotto},
    {"orvo_title.jpg", kSunset, {2.6f, -1.6f, 3.3f}, 1.05f, 0, 330, "ORVO", kMotto},
    {"orvo_load1.jpg", kDawn, {2.6f, -1.6f, 3.3f}, 1.05f, 0, 330, "ORVO", kMotto},
    {"orvo_opening.jpg", kDawn, kHarbour + kUp, 2, -20, 40},
    {"Orvo_FE_ChooseGame.jpg", kNoon, kHarbour + kUp * 1.5f, 1.7f, 25, 60},
    {"Orvo_FE_CampaignSelection.jpg", kDawn, kWholeTown, 0.95f, 30, 330},
    {"Orvo_FE_tutorials.jpg", kNoon, kTheatreHill + kUp, 2, 20, 100},
    {"fe_campaign.jpg", kDawn, kLighthouse + kUp * 2, 1.6f, -35, 130},
    {"fe_history.jpg", kSunset, kAcropolis + kUp, 1.7f, 30, 470},
    {"fe_mapeditor.jpg", kNoon, kWholeTown, 0.85f, -40, 330},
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

// Turquoise shallows round whatever stands in the sea.
void add_shallows(Image& picture, const Image& town, const Shot& shot) {
    std::vector<float> near_land;
    for (int i = 0; i < kWidth * kHeight; ++i) near_land.push_back(town.get(i % kWidth, i / kWidth - 6).alpha);
    box_blur(near_land, kWidth, 16);
    box_blur(near_land, kWidth, 12);
    const Colour turquoise = rgb(0x58D0D0) * (shot.hour.skylight + shot.hour.sunlight * 0.6f);
    for (int y = shot.horizon; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Colour& water = picture.at(x, y).colour;
            water = mix(water, turquoise, 1.3f * near_land[y * kWidth + x] * smooth_step(120, 260, y - shot.horizon));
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

Image paint_shot(const Shot& shot) {
    const View view{.zoom = shot.zoom,
                    .elevation = 14,
                    .bearing = shot.bearing,
                    .sun = turned(shot.bearing)({-0.2f, 0.75f, shot.hour.sun_height}),
                    .sunlight = shot.hour.sunlight,
                    .skylight = shot.hour.skylight,
                    .floor = Floor::Hides,
                    .shadow_detail = 1.6f,
                    .samples = 2};
    const Vec3 middle = project(shot.focus, view);
    const Rect window{static_cast<int>(middle.x) - kWidth / 2, static_cast<int>(middle.y) - kHeight / 2, kWidth,
                      kHeight};
    const Image town = render_window(island_town(), window, view);
    Image picture = Image::from(kWidth, kHeight, [&](int x, int y) {
        return Pixel{y < shot.horizon ? sky_at(shot, x, y) : sea_at(shot, x, y), 1};
    });
    add_shallows(picture, town, shot);
    picture.draw(town, {});
    if (shot.title) picture.draw(title_of(shot), {});
    return picture;
}

// Smaller views for the lists of maps, campaigns and adventures.
const Shot kViews[] = {
    {"", kNoon, kWholeTown, 0.95f, 10, 330},           {"", kDawn, kHarbour + kUp * 1.5f, 1.7f, -15, 60},
    {"", kNoon, kTheatreHill + kUp, 2, 20, 100},       {"", kSunset, kAcropolis + kUp, 1.7f, 30, 470},
    {"", kNight, kAcropolis, 1.3f, -25, 400},          {"", kDawn, kLighthouse + kUp * 2, 1.6f, -35, 130},
    {"", kSunset, kWholeTown, 0.9f, -30, 330},         {"", kNoon, kAcropolis + kUp, 2, -20, 500},
    {"", kNight, kHarbour + kUp * 1.5f, 1.7f, 25, 60},
};

// Each view serves in several pictures, and is painted once.
const Image& view(int index) {
    static std::array<std::once_flag, std::size(kViews)> painted;
    static std::array<Image, std::size(kViews)> images;
    std::call_once(painted[index], [index] { images[index] = paint_shot(kViews[index]); });
    return images[index];
}

// After the last view they come round again, mirrored, and then closer.
Sprite framed_view(int index, int width, int height) {
    constexpr int kBorder = 3;
    const int round = index / static_cast<int>(std::size(kViews));
    const Image& whole = view(index % static_cast<int>(std::size(kViews)));
    const int part_height = round < 2 ? 640 : 420;
    const int part_width = part_height * width / height;
    const Image part = Image::from(part_width, part_height, [&](int x, int y) {
        const int column = round == 1 ? part_width - 1 - x : x;
        return whole.get((kWidth - part_width) / 2 + column, (kHeight - part_height) / 2 + y);
    });
    return plain(centred_on(slab(width, height, kSaffron), part.fitted(width - 2 * kBorder, height - 2 * kBorder)));
}

void paint_list_pictures(Gallery& gallery) {
    for (const ImageGroup group : {ImageGroup::MapPictures, ImageGroup::CampaignPictures})
        gallery.paint(group, [](int index) { return framed_view(index, 224, 144); });
    for (int index = 0; index < static_cast<int>(std::size(kViews)); ++index) {
        gallery.paint(group_named("AdventurePicture" + std::to_string(index)),
                      [index](int) { return framed_view(index, 384, 336); });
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
