#include <cmath>

#include "content/art/kit/canvas.h"
#include "content/art/kit/noise.h"
#include "content/art/painters.h"

// The world map: Greece and the Aegean, from coasts given in degrees east and north.
namespace art {
namespace {

constexpr int kWidth = 1800;
constexpr int kHeight = 1200;

constexpr float kWest = 18.4f, kNorth = 41.2f;
constexpr float kPixelsPerDegreeEast = 146, kPixelsPerDegreeNorth = 184;

using Coast = std::vector<Vec2>;

const Coast kCoasts[] = {
    // The mainland and Thrace.
    {{19.3f, 42},      {19.45f, 41.2f},  {19.35f, 40.45f}, {19.95f, 39.95f}, {20.25f, 39.4f},  {20.72f, 39},
     {21.1f, 39.02f},  {20.78f, 38.82f}, {21.12f, 38.35f}, {21.8f, 38.38f},  {22.45f, 38.36f}, {23.15f, 38.1f},
     {22.9f, 37.97f},  {23.1f, 37.9f},   {23.6f, 38},      {24.02f, 37.66f}, {24.02f, 38.2f},  {23.45f, 38.5f},
     {22.6f, 38.86f},  {23.05f, 39},     {22.85f, 39.28f}, {23.15f, 39.3f},  {23.3f, 39.15f},  {22.9f, 39.65f},
     {22.58f, 40.1f},  {22.65f, 40.5f},  {22.95f, 40.6f},  {22.9f, 40.38f},  {23.3f, 40.2f},   {23.68f, 39.92f},
     {23.42f, 40.26f}, {23.95f, 39.96f}, {23.76f, 40.34f}, {24.35f, 40.13f}, {23.85f, 40.48f}, {23.78f, 40.75f},
     {24.45f, 40.93f}, {25.2f, 40.95f},  {26.05f, 40.78f}, {26.1f, 40.6f},   {26.75f, 40.6f},  {26.2f, 40.1f},
     {26.8f, 40.48f},  {27.5f, 40.95f},  {28.9f, 41},      {28.9f, 42}},
    // The Peloponnese.
    {{22.95f, 37.94f},
     {22.3f, 38.18f},
     {21.8f, 38.28f},
     {21.4f, 38.18f},
     {21.12f, 37.88f},
     {21.62f, 37.45f},
     {21.58f, 37.1f},
     {21.85f, 36.74f},
     {22.05f, 37.02f},
     {22.32f, 36.75f},
     {22.46f, 36.4f},
     {22.66f, 36.8f},
     {23.16f, 36.45f},
     {22.98f, 37.05f},
     {22.72f, 37.55f},
     {23.15f, 37.33f},
     {23.48f, 37.46f},
     {23.14f, 37.7f},
     {23.1f, 37.95f}},
    // Euboea.
    {{22.85f, 38.86f},
     {23.32f, 39.02f},
     {23.55f, 38.78f},
     {24.12f, 38.65f},
     {24.25f, 38.22f},
     {24.58f, 38.12f},
     {24.42f, 37.98f},
     {24.08f, 38.38f},
     {23.65f, 38.44f},
     {23.25f, 38.8f}},
    // Asia Minor.
    {{29.1f, 42},      {29.05f, 41},     {29.8f, 40.72f},  {28.85f, 40.55f}, {29, 40.38f},     {27.85f, 40.4f},
     {26.8f, 40.36f},  {26.22f, 39.96f}, {26.1f, 39.48f},  {26.9f, 39.55f},  {26.68f, 39.28f}, {27.02f, 38.88f},
     {26.75f, 38.7f},  {27.1f, 38.44f},  {26.65f, 38.38f}, {26.42f, 38.66f}, {26.3f, 38.26f},  {27.22f, 37.96f},
     {27.1f, 37.65f},  {27.25f, 37.36f}, {27.58f, 37.24f}, {27.26f, 37},     {28.25f, 37.02f}, {27.42f, 36.68f},
     {28.1f, 36.62f},  {28.45f, 36.82f}, {29.08f, 36.62f}, {29.25f, 36.3f},  {29.75f, 36.15f}, {30.45f, 36.25f},
     {30.65f, 36.85f}, {32, 36.6f},      {32, 42}},
    // Crete.
    {{23.55f, 35.28f},
     {23.6f, 35.6f},
     {24.12f, 35.56f},
     {24.32f, 35.36f},
     {25, 35.42f},
     {25.72f, 35.33f},
     {25.78f, 35.14f},
     {26.3f, 35.28f},
     {26.2f, 35.02f},
     {24.8f, 34.93f},
     {24.6f, 35.1f}},
    // The heel of Italy.
    {{17, 41.2f}, {18.1f, 40.6f}, {18.55f, 40.15f}, {18.4f, 39.8f}, {17, 40.2f}},
};

struct Island {
    Vec2 place;
    float length;  // in pixels
    float width;
    float degrees;
};

constexpr Island kIslands[] = {
    {{19.8f, 39.6f}, 42, 13, 55},    {{20.63f, 38.7f}, 20, 10, 90},   {{20.56f, 38.22f}, 30, 19, 40},
    {{20.76f, 37.78f}, 22, 12, 45},  {{22.98f, 36.24f}, 19, 10, 75},  {{24.65f, 40.68f}, 18, 16, 0},
    {{25.58f, 40.45f}, 16, 9, 10},   {{25.24f, 39.92f}, 27, 17, 0},   {{25.84f, 40.16f}, 23, 10, -15},
    {{26.25f, 39.2f}, 52, 30, 20},   {{26, 38.38f}, 39, 17, 90},      {{26.8f, 37.74f}, 32, 11, 0},
    {{26.16f, 37.6f}, 28, 8, -25},   {{27.12f, 36.82f}, 30, 8, -25},  {{27.97f, 36.18f}, 58, 21, -55},
    {{27.15f, 35.65f}, 38, 8, -80},  {{24.56f, 38.88f}, 19, 10, 50},  {{23.7f, 39.13f}, 22, 7, -10},
    {{24.85f, 37.85f}, 31, 11, 50},  {{25.15f, 37.6f}, 21, 8, 35},    {{25.38f, 37.44f}, 11, 8, 0},
    {{25.48f, 37.05f}, 22, 17, -70}, {{25.18f, 37.06f}, 15, 12, -50}, {{24.42f, 36.7f}, 17, 10, 0},
    {{24.33f, 37.6f}, 14, 8, -60},   {{24.45f, 37.28f}, 20, 7, 85},   {{24.7f, 36.98f}, 12, 7, 60},
    {{25.32f, 36.72f}, 14, 8, 55},   {{25.43f, 36.4f}, 13, 7, 80},    {{25.9f, 36.84f}, 24, 6, -35},
    {{26.35f, 36.57f}, 14, 7, -20},  {{26.95f, 37.04f}, 17, 7, 55},   {{23.5f, 37.73f}, 10, 8, 0},
};

Vec2 on_map(Vec2 degrees) {
    return {(degrees.x - kWest) * kPixelsPerDegreeEast, (kNorth - degrees.y) * kPixelsPerDegreeNorth};
}

// 1 on land and 0 at sea, with the straight coasts roughened.
std::vector<float> land_cover() {
    Canvas canvas(kWidth, kHeight);
    for (Coast coast : kCoasts) {
        for (Vec2& point : coast) point = on_map(point);
        canvas.polygon(coast).fill(kWhite).stroke(kWhite, 5);
    }
    for (const Island& island : kIslands) {
        canvas.place(on_map(island.place), 1, island.degrees);
        canvas.ellipse({}, island.length, island.width).fill(kWhite);
    }
    const Image plain = canvas.image();
    std::vector<float> cover;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const int x = i % kWidth, y = i / kWidth;
        const auto shift = [&](float seed) {
            return static_cast<int>(26 * (fractal_noise(x / 24.f, y / 24.f, seed) - 0.5f));
        };
        cover.push_back(
            plain.get(std::clamp(x + shift(1), 0, kWidth - 1), std::clamp(y + shift(2), 0, kHeight - 1)).alpha);
    }
    box_blur(cover, kWidth, 1);
    return cover;
}

std::vector<float> blurred(std::vector<float> values, int radius) {
    box_blur(values, kWidth, radius);
    box_blur(values, kWidth, radius);
    return values;
}

Image paint_world() {
    const std::vector<float> land = land_cover(), coast = blurred(land, 3), shelf = blurred(land, 20);
    std::vector<float> relief(land.size());
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const float x = static_cast<float>(i % kWidth), y = static_cast<float>(i / kWidth);
        const float ridges = 1 - 2 * std::abs(fractal_noise(x / 70, y / 85, 3, 5) - 0.5f);
        relief[i] = land[i] > 0 ? std::pow(ridges, 3.f) * smooth_step(0.3f, 1, shelf[i]) *
                                      smooth_step(0.2f, 0.7f, noise(x / 210, y / 210, 6))
                                : 0;
    }
    return Image::from(kWidth, kHeight, [&](int x, int y) {
        const int i = y * kWidth + x;
        const float lit = relief[i] - relief[std::max(i - kWidth - 1, 0)];
        const Colour lowland =
            mix(rgb(0xCDB878), rgb(0x86A058), 1.8f * fractal_noise(x / 90.f, y / 90.f, 9, 5) - 0.35f);
        const Colour inland = mix(lowland, rgb(0xB89C74), 1.2f * relief[i]) * (1 + std::clamp(5 * lit, -0.25f, 0.25f));
        const Colour ground = mix(rgb(0xF0DEA8), inland, smooth_step(0.55f, 0.92f, coast[i]));
        const Colour deep = rgb(0x1F64A4) * (0.94f + 0.12f * fractal_noise(x / 60.f, y / 14.f, 12));
        const Colour sea = mix(mix(deep, rgb(0x40A4C4), 1.7f * shelf[i]), rgb(0xA0E0DC), 1.4f * coast[i]);
        return Pixel{mix(sea, ground, smooth_step(0.35f, 0.65f, land[i])), 1};
    });
}

}  // namespace

void paint_world_picture(Gallery& gallery) {
    gallery.picture("data/Orvo_MapOfGreece10.jpg", paint_world);
    // The set only describes the picture; the game takes its pixels and size from the file above.
    gallery.paint(ImageGroup::WorldPicture, [](int) { return plain(Image(1, 1)); });
}

}  // namespace art
