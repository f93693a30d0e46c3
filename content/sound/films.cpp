#include "content/sound/films.h"

#include <algorithm>
#include <map>

#include "content/sound/output/media_file.h"

namespace sound {
namespace {

using platform::RgbImage;

constexpr float kFilmSeconds = 10;
constexpr float kDissolveSeconds = 0.9f;
constexpr int kChannels = 3;

// What the camera sees of a painting, in its pixels.
struct Framing {
    float centre_x;
    float centre_y;
    float width;
};

struct Shot {
    const char* painting;
    float start;  // it dissolves in from here on
    Framing from;
    Framing to;
};

const std::map<std::string, std::vector<Shot>> kFilms = {
    {"intro_film",
     {{"orvo_opening.jpg", 0, {380, 480, 720}, {600, 380, 780}},
      {"orvo_briefing.jpg", 2.6f, {500, 470, 760}, {470, 320, 720}},
      {"orvo_title.jpg", 5.4f, {590, 340, 850}, {512, 384, 1020}}}},
    {"victory_film",
     {{"fe_history.jpg", 0, {520, 400, 700}, {520, 390, 900}},
      {"orvo_victory.jpg", 2.6f, {480, 400, 720}, {512, 384, 1020}},
      {"demo3.jpg", 5.6f, {570, 350, 880}, {512, 384, 1020}}}},
};

RgbImage load_painting(const content::Path& path) {
    const std::string file = content::read_file(path);
    const auto image = platform::decode_jpeg({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    if (!image) throw content::Error("cannot decode " + path.string());
    return *image;
}

// Between pixel `index` and the next.
struct Between {
    int index;
    float share;
};

Between between(float position, int size) {
    position = std::clamp(position, 0.f, size - 1.001f);
    return {static_cast<int>(position), position - std::floor(position)};
}

// Lays the view over the frame.
void expose(RgbImage& frame, const RgbImage& painting, Framing view, float opacity) {
    const float scale = view.width / kFilmWidth;
    std::vector<Between> columns;
    for (int x = 0; x < kFilmWidth; ++x)
        columns.push_back(between(view.centre_x + (x - kFilmWidth / 2) * scale, painting.width));
    const int stride = painting.width * kChannels;
    std::uint8_t* out = frame.pixels.data();
    for (int y = 0; y < kFilmHeight; ++y) {
        const Between row = between(view.centre_y + (y - kFilmHeight / 2) * scale, painting.height);
        for (const Between column : columns) {
            const std::uint8_t* in = &painting.pixels[row.index * stride + column.index * kChannels];
            for (int channel = 0; channel < kChannels; ++channel, ++in, ++out) {
                const float upper = in[0] + (in[kChannels] - in[0]) * column.share;
                const float lower = in[stride] + (in[stride + kChannels] - in[stride]) * column.share;
                *out = static_cast<std::uint8_t>(*out + (upper + (lower - upper) * row.share - *out) * opacity + 0.5f);
            }
        }
    }
}

Framing framing_at(const Shot& shot, float share) {
    return {std::lerp(shot.from.centre_x, shot.to.centre_x, share),
            std::lerp(shot.from.centre_y, shot.to.centre_y, share), std::lerp(shot.from.width, shot.to.width, share)};
}

RgbImage frame_at(const std::vector<Shot>& shots, const std::vector<RgbImage>& paintings, float time) {
    RgbImage frame{kFilmWidth, kFilmHeight, std::vector<std::uint8_t>(kFilmWidth * kFilmHeight * kChannels)};
    const float light = ease(kFilmSeconds, kFilmSeconds - kDissolveSeconds, time);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Shot& shot = shots[i];
        const float end = i + 1 < shots.size() ? shots[i + 1].start + kDissolveSeconds : kFilmSeconds;
        if (time < shot.start || time > end) continue;
        const float opacity = light * ease(shot.start, shot.start + kDissolveSeconds, time);
        expose(frame, paintings[i], framing_at(shot, (time - shot.start) / (end - shot.start)), opacity);
    }
    return frame;
}

}  // namespace

std::string make_film(const std::string& name, Stereo music, const content::Path& pictures) {
    if (!kFilms.contains(name)) throw content::Error("no film is called " + name);
    const std::vector<Shot>& shots = kFilms.at(name);
    std::vector<RgbImage> paintings;
    for (const Shot& shot : shots) paintings.push_back(load_painting(pictures / shot.painting));
    for (Wave* side : {&music.left, &music.right}) {
        side->samples.resize(frames_in(kFilmSeconds));
        *side = side->faded(0.01f, kDissolveSeconds);
    }
    return film_file(music, [&](float time) { return frame_at(shots, paintings, time); });
}

}  // namespace sound
