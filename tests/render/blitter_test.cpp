// Every way of drawing an image, against a plain per-pixel reference on random images, places and clip rectangles.

#include <functional>
#include <random>
#include <vector>

#include "game/render/draw/sprites.h"
#include "tests/render/screen_test.h"
#include "tests/render/test_sprites.h"

namespace orvo {
namespace {

constexpr int kArena = 200;
constexpr std::uint16_t kFileRed = 0x7C00;

struct Dot {
    bool opaque = false;
    std::uint16_t word = 0;
    int weight = 0;
};

struct Drawing {
    int width;
    int height;
    std::vector<Dot> dots;

    Drawing(int w, int h) : width(w), height(h), dots(w * h) {}
    Dot& at(int x, int y) { return dots[y * width + x]; }
};

struct Channels {
    int red, green, blue;
};

Channels of_screen(Pixel p) { return {p >> 11, p >> 6 & 31, p & 31}; }
Channels of_file(std::uint16_t w) { return {w >> 10 & 31, w >> 5 & 31, w & 31}; }
Pixel packed(Channels c) { return static_cast<Pixel>(c.red << 11 | c.green << 6 | c.blue); }

using Rule = std::function<Pixel(Pixel below, Dot dot)>;

Pixel copied(Pixel, Dot dot) { return packed(of_file(dot.word)); }

Pixel shadowed(Pixel below, Dot dot) { return dot.word == kFileRed ? below >> 1 & 0x7BEF : copied(below, dot); }

Pixel blended(Pixel below, Dot dot) {
    if (dot.weight == 0) return below;
    const Channels d = of_screen(below), s = of_file(dot.word);
    const auto sum = [&](int under, int over) { return under * (31 - dot.weight) + over * dot.weight; };
    return static_cast<Pixel>(sum(d.red, s.red) >> 5 << 11 | sum(d.green, s.green) >> 4 << 5 |
                              sum(d.blue, s.blue) >> 5);
}

Rule tinted(Rule rule, Pixel mask) {
    return [=](Pixel below, Dot dot) { return static_cast<Pixel>(rule(below, dot) & mask); };
}

class BlitterTest : public ScreenTest {
protected:
    int random(int low, int high) { return std::uniform_int_distribution(low, high)(generator_); }

    // Some green in every other colour keeps it from being the colour key.
    Dot random_dot() {
        const int word = random(0, 4) == 0 ? kFileRed : random(0, 0x7FFF) | 0x20;
        return {true, static_cast<std::uint16_t>(word), std::clamp(random(-8, 45), 0, 31)};
    }

    Drawing random_drawing(int width, int height) {
        Drawing drawing(width, height);
        bool opaque = true;
        for (Dot& dot : drawing.dots) {
            if (random(0, 6) == 0) opaque = !opaque;
            if (opaque) dot = random_dot();
        }
        return drawing;
    }

    static void add_runs(TestImage& image, Drawing& drawing, bool with_alpha) {
        for (int y = 0; y < drawing.height; ++y) {
            for (int x = 0, length; x < drawing.width; x += length) {
                const bool opaque = drawing.at(x, y).opaque;
                for (length = 1; x + length < drawing.width && drawing.at(x + length, y).opaque == opaque;) ++length;
                if (!opaque) image.data.push_back(0xFF);
                image.data.push_back(static_cast<std::uint8_t>(length));
                if (with_alpha) image.alpha.resize(image.alpha.size() + (opaque ? 1 : 2));
                for (int i = 0; opaque && i < length; ++i) {
                    image.add_pixel(drawing.at(x + i, y).word);
                    if (with_alpha) image.alpha.push_back(static_cast<std::uint8_t>(drawing.at(x + i, y).weight));
                }
            }
        }
        image.set(FIELD_LENGTH, static_cast<int>(image.data.size()));
        image.set(FIELD_ALPHA_LENGTH, static_cast<int>(image.alpha.size()));
    }

    static TestImage run_length(Drawing& drawing, bool with_alpha = false) {
        TestImage image(drawing.width, drawing.height);
        add_runs(image.set(FIELD_COMPRESSED, 1), drawing, with_alpha);
        return image;
    }

    // `corner` is where the drawing lies relative to the position that `draw` is given.
    void expect_draws(Drawing& drawing, Point corner, bool mirrored, const Rule& rule,
                      const std::function<void(int x, int y)>& draw) {
        for (int round = 0; round < 40; ++round) {
            const auto arena = screen_pixels().first(kArena * screen_width);
            for (int y = 0; y < kArena; ++y) std::generate_n(pixel_address(0, y), kArena, [&] { return generator_(); });
            const Rect clip{random(0, 60), random(0, 60), random(1, 120), random(1, 120)};
            const Point at{random(-50, 130), random(-50, 130)};

            std::vector<Pixel> expected(arena.begin(), arena.end());
            for (int y = 0; y < drawing.height; ++y) {
                for (int x = 0; x < drawing.width; ++x) {
                    const Point to = at + corner + Point{mirrored ? drawing.width - 1 - x : x, y};
                    if (!drawing.at(x, y).opaque || !clip.contains(to)) continue;
                    Pixel& pixel = expected[to.y * screen_width + to.x];
                    pixel = rule(pixel, drawing.at(x, y));
                }
            }
            const ScopedClip scope({clip.x, clip.y, clip.x + clip.width, clip.y + clip.height});
            draw(at.x, at.y);
            ASSERT_TRUE(std::ranges::equal(arena, expected)) << "at " << at.x << ", " << at.y;
        }
    }

    void expect_all_orientations(Drawing& drawing, const Rule& rule) {
        expect_draws(drawing, {}, false, rule, [](int x, int y) { draw_sprite(kTestImage, x, y); });
        expect_draws(drawing, {}, true, rule, [](int x, int y) { draw_sprite(kTestImage, x, y, true); });
        expect_draws(drawing, {}, true, rule, [](int x, int y) { draw_sprite_mirrored(kTestImage, x, y); });
        const ScopedTint tint(kRedTint);
        expect_draws(drawing, {}, true, tinted(rule, kRedTint),
                     [](int x, int y) { draw_sprite(kTestImage, x, y, true); });
    }

private:
    std::mt19937 generator_{7};
};

TEST_F(BlitterTest, KeyedImagesLeaveOutTheColourKey) {
    Drawing drawing = random_drawing(90, 70);
    TestImage image(90, 70);
    for (const Dot& dot : drawing.dots) image.add_pixel(dot.opaque ? dot.word : kColourKey);
    load_test_set({{image}});
    expect_all_orientations(drawing, copied);
    expect_draws(
        drawing, {}, false, [](Pixel below, Dot) { return below & 0x0F0F; },
        [](int x, int y) { draw_sprite_and_mask(kTestImage, x, y, 0x0F0F); });
}

TEST_F(BlitterTest, PureRedIsShadowOnlyWithTheShadowFlag) {
    Drawing drawing = random_drawing(90, 70);
    load_test_set({{run_length(drawing)}});
    expect_all_orientations(drawing, copied);
    load_test_set({{run_length(drawing).set(FIELD_SHADOW, 1)}});
    expect_all_orientations(drawing, shadowed);
}

TEST_F(BlitterTest, AlphaImagesBlendByTheirWeights) {
    Drawing drawing = random_drawing(90, 70);
    load_test_set({{run_length(drawing, true)}});
    expect_all_orientations(drawing, blended);
}

TEST_F(BlitterTest, RecolouringScalesTheColourByTheGreyLevel) {
    constexpr std::uint16_t kColour = 0x5ACF;
    Drawing drawing = random_drawing(60, 50);
    load_test_set(
        {{run_length(drawing, true), TestImage(60, 50).set(FIELD_MIRRORED_ALIAS, 1).set(FIELD_ALIAS_OFFSET, -1)}});
    const Rule recoloured = [](Pixel, Dot dot) {
        const Channels own = of_file(dot.word), colour = of_file(kColour);
        const int grey = (own.red + own.green + own.blue) / 3;
        const auto scaled = [=](int channel) { return (channel * grey >> 5) + (channel * grey >> 4 & 1); };
        return packed({scaled(colour.red), scaled(colour.green), scaled(colour.blue)});
    };
    expect_draws(drawing, {}, false, recoloured,
                 [](int x, int y) { draw_sprite_recoloured(kTestImage, x, y, kColour); });
    // A tinted figure faces the way it does untinted.
    expect_draws(drawing, {}, true, recoloured,
                 [](int x, int y) { draw_sprite_recoloured(kTestImage + 1, x, y, kColour); });
}

TEST_F(BlitterTest, GlyphsTakeTheGlyphColourUnlessItIsZero) {
    Drawing drawing = random_drawing(14, 18);
    load_test_set({{run_length(drawing).set(FIELD_TYPE, 20)}});
    const auto draw = [](int x, int y) { draw_sprite(kTestImage, x, y); };
    glyph_colour = 0x1234;
    expect_draws(
        drawing, {}, false, [](Pixel, Dot) { return 0x1234; }, draw);
    glyph_colour = 0;
    expect_draws(drawing, {}, false, copied, draw);
}

TEST_F(BlitterTest, AnAliasIsItsTargetFlippedAndTwoFlipsCancel) {
    Drawing drawing = random_drawing(40, 40);
    load_test_set({{run_length(drawing), TestImage(40, 40).set(FIELD_MIRRORED_ALIAS, 1).set(FIELD_ALIAS_OFFSET, -1)}});
    expect_draws(drawing, {}, true, copied, [](int x, int y) { draw_sprite(kTestImage + 1, x, y); });
    expect_draws(drawing, {}, false, copied, [](int x, int y) { draw_sprite(kTestImage + 1, x, y, true); });
    expect_draws(drawing, {}, true, copied, [](int x, int y) { draw_sprite_mirrored(kTestImage + 1, x, y); });
}

TEST_F(BlitterTest, FootprintsJoinTheirDiamondsAndCarryTheirTops) {
    for (const int side : {1, 2, 3}) {
        const int width = 60 * side - 2, height = 30 * side + 25, left = -30 * (side - 1);
        TestImage image(width, height);
        Drawing base(width, 30 * side);
        for (int row = 0; row < 2 * side - 1; ++row) {
            const int pieces = std::min(row, 2 * side - 2 - row) + 1;
            for (int piece = 0; piece < pieces; ++piece) {
                for (int y = 0; y < 30; ++y) {
                    const int margin = y < 15 ? 28 - 2 * y : 2 * (y - 15);
                    for (int x = margin; x < 58 - margin; ++x) {
                        Dot& dot = base.at(x - 30 * (pieces - 1) + 60 * piece - left, 15 * row + y) = random_dot();
                        image.add_pixel(dot.word);
                    }
                }
            }
        }
        image.set(FIELD_TYPE, 30)
            .set(FIELD_HAS_TOP, 1)
            .set(FIELD_SHADOW, 1)
            .set(FIELD_PLAIN_LENGTH, 1800 * side * side);
        Drawing top = random_drawing(width, height - 15 * side - 1);
        add_runs(image, top, false);
        load_test_set({{image}});

        expect_draws(base, {left, 0}, false, copied, [](int x, int y) { draw_sprite(kTestImage, x, y); });
        expect_draws(top, {left, -25}, false, shadowed, [](int x, int y) { draw_tile_top(kTestImage, x, y); });
        const ScopedTint tint(kGreenTint);
        expect_draws(base, {left, 0}, true, tinted(copied, kGreenTint),
                     [](int x, int y) { draw_sprite_mirrored(kTestImage, x, y); });
        expect_draws(top, {left, -25}, true, tinted(shadowed, kGreenTint),
                     [](int x, int y) { draw_tile_top_mirrored(kTestImage, x, y); });
    }
}

TEST_F(BlitterTest, DiamondsSmallerThanATileOnlyTakeUpTheirPlace) {
    load_test_set({{plain_image(26, 14, 0x7FFF).set(FIELD_TYPE, 30), plain_image(10, 6, 0x7FFF).set(FIELD_TYPE, 30)}});
    const ScopedClip clip({0, 0, 100, 100});
    EXPECT_EQ(draw_sprite(kTestImage, 10, 10), 26);
    EXPECT_EQ(draw_sprite(kTestImage, 90, 10), 10);
    EXPECT_EQ(draw_sprite(kTestImage + 1, 95, 10), 5);
    EXPECT_EQ(draw_sprite(kTestImage, 10, 100), 0);
    EXPECT_EQ(count_pixels(kBlack), 640 * 480);
}

}  // namespace
}  // namespace orvo
