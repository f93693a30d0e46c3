#include "content/art/interface/emblems.h"

#include "content/art/buildings/landmarks.h"
#include "content/art/kit/canvas.h"
#include "content/art/modeller/ships.h"

namespace art {
namespace {

using enum Emblem;

constexpr Colour kGreen = rgb(0x2C9838);

void bold_line(Canvas& canvas, const std::vector<Vec2>& points, Colour colour) {
    canvas.line(points).stroke(colour * 0.45f, 4.6f).stroke(colour, 3);
}

// Flat signs are drawn in a square from -10 to 10.
void draw_sign(Canvas& canvas, Emblem which) {
    switch (which) {
        case Tick: return bold_line(canvas, {{-7, 0}, {-2, 6}, {7, -6}}, kGreen);
        case Cross:
            for (float side : {-6.f, 6.f}) canvas.line({{side, -6}, {-side, 6}}).stroke(kCrimson, 3.6f);
            return;
        case Question: canvas.text("?", {0, 8}, 23).fill(kDeepBlue).stroke(kDeepBlue, 0.6f); return;
        case Warning:
            canvas.polygon({{0, -9}, {9, 8}, {-9, 8}}).fill(kSaffron).stroke(kInk, 1);
            canvas.text("!", {0, 6.5f}, 15).fill(kInk);
            return;
        case Plus: canvas.line({{0, -6}, {0, 6}}).stroke(kInk, 3); [[fallthrough]];
        case Minus: canvas.line({{-6, 0}, {6, 0}}).stroke(kInk, 3); return;
        case Hourglass:
            canvas.polygon({{-5, -8}, {5, -8}, {1, 0}, {5, 8}, {-5, 8}, {-1, 0}})
                .fill({kWhite, kSaffron})
                .stroke(kInk, 1);
            for (float y : {-8.5f, 8.5f}) canvas.line({{-6.5f, y}, {6.5f, y}}).stroke(kDarkTimber, 2.2f);
            return;
        case Scroll:
            canvas.rect(-6, -7, 12, 14).fill({kWhite, kLimestone}).stroke(kDarkTimber, 0.8f);
            for (float y : {-9.f, 6.f})
                canvas.rect(-8, y, 16, 3.2f, 1.5f).fill({kStraw, kTimber}).stroke(kDarkTimber, 0.8f);
            for (float y : {-3.f, 0.f, 3.f}) canvas.line({{-3.5f, y}, {3.5f, y}}).stroke(kInk, 0.8f);
            return;
        case Hand:
            for (Paint ink : {Paint(kDarkTimber), Paint(kSkin)}) {
                const float rim = ink.top.r < kSkin.r ? 1.4f : 0;
                for (int finger = 0; finger < 4; ++finger)
                    canvas.line({{2.6f * finger - 3, 2}, {3.1f * finger - 3.6f, finger % 3 ? -8.f : -6.f}})
                        .stroke(ink, 2.2f + rim);
                canvas.line({{-2, 6}, {-7.5f, 1}})
                    .stroke(ink, 2.4f + rim)
                    .line({{0.5f, 3}, {1.5f, 4.5f}})
                    .stroke(ink, 9 + rim);
            }
            return;
        case Eye:
            canvas.curve({{-9, 0}, {0, -5}, {9, 0}, {0, 5}}, true).fill(kWhite).stroke(kInk, 1.2f);
            canvas.circle({}, 4).fill(kSeaBlue).circle({}, 1.8f).fill(kInk);
            return;
        case Skull:
            canvas.rect(-4, 2, 8, 7, 1.5f)
                .fill(rgb(0xB8D890))
                .stroke(kInk, 1)
                .circle({0, -2}, 7)
                .fill(rgb(0xC8E4A0))
                .stroke(kInk, 1);
            for (float side : {-2.8f, 2.8f})
                canvas.circle({side, -1}, 2.1f).fill(kInk).line({{side / 2, 6}, {side / 2, 9}}).stroke(kInk, 0.7f);
            return;
        case Crack:
            canvas.rect(-8, -8, 16, 16, 1).fill({kLimestone, kGreyStone}).stroke(kInk, 1);
            canvas.line({{1, -8}, {-3, -3}, {3, 1}, {-2, 8}}).stroke(kInk, 2);
            return;
        case Flame:
            canvas.curve({{1, -10}, {3, -3}, {7, 3}, {3, 9}, {-4, 9}, {-7, 3}, {-4, -4}, {-2, -2}}, true)
                .fill({kCrimson, rgb(0xF88820)});
            canvas.curve({{0, -1}, {3.5f, 6}, {0, 9}, {-3.5f, 6}}, true).fill(rgb(0xFFE870));
            return;
        case Wave:
            for (float y : {-5.f, 0.f, 5.f})
                canvas.curve({{-8, y + 1}, {-4, y - 1.5f}, {0, y + 1}, {4, y - 1.5f}, {8, y + 1}})
                    .stroke(kSeaBlue, 2.2f);
            return;
        case Ban:
            canvas.circle({}, 8).stroke(kCrimson, 2.6f).line({{-5.5f, 5.5f}, {5.5f, -5.5f}}).stroke(kCrimson, 2.6f);
            return;
        case Star: {
            std::vector<Vec2> points;
            for (int i = 0; i < 10; ++i)
                points.push_back(
                    {(i % 2 ? 4 : 9.3f) * std::sin(kPi * i / 5), -(i % 2 ? 4 : 9.3f) * std::cos(kPi * i / 5)});
            canvas.polygon(points).fill({rgb(0xFFF0A0), kSaffron}).stroke(kDarkTimber, 0.9f);
            return;
        }
        default:
            canvas.polygon({{0, -6}, {7, 5}, {-7, 5}}).fill({kTerracotta, kCrimson * 0.8f}).stroke(kInk, 0.8f);
            return;
    }
}

// Leaves or grains in pairs along a curve.
void draw_spray(Canvas& canvas, const std::vector<Vec2>& stem, Colour colour) {
    canvas.curve(stem).stroke(colour * 0.7f, 0.9f);
    for (std::size_t i = 1; i < stem.size(); ++i) {
        const Vec2 at = stem[i], step{at.x - stem[i - 1].x, at.y - stem[i - 1].y};
        const float scale = 2.6f / std::hypot(step.x, step.y);
        for (float side : {-0.7f, 0.7f}) {
            const Vec2 tip{at.x + scale * (step.x - side * step.y), at.y + scale * (step.y + side * step.x)};
            canvas.line({at, tip}).stroke(colour * 0.5f, 2.3f).stroke(colour, 1.5f);
        }
    }
}

// Tools and tokens, in the same square.
void draw_trade_sign(Canvas& canvas, Emblem which) {
    const Paint gold{rgb(0xFFF0A0), kSaffron};
    switch (which) {
        case Wheat:
            for (float lean : {-1.f, 1.f, 0.f}) {
                canvas.line({{-lean * 2, 9.5f}, {lean * 3, 1}}).stroke(kStraw, 1);
                draw_spray(
                    canvas,
                    {{lean * 2.4f, 3}, {lean * 3.4f, 0.5f}, {lean * 4.3f, -2}, {lean * 5.2f, -4.4f}, {lean * 6, -6.6f}},
                    rgb(0xFFD860));
            }
            return;
        case Anvil:
            canvas.polygon({{-9.5f, 0}, {8, 0}, {8, 3}, {3, 4}, {3, 6}, {6, 9}, {-5, 9}, {-2, 6}, {-2, 4}, {-6, 3}})
                .fill({kSilver, kGreyStone * 0.8f})
                .stroke(kInk, 0.7f);
            canvas.line({{-1, -5}, {8.5f, -8}}).stroke(kInk, 2.4f).stroke(kMudBrick, 1.5f);
            canvas.polygon({{-5, -8}, {-1.5f, -9.2f}, {0.6f, -2.4f}, {-2.9f, -1.3f}})
                .fill({kGold, kBronze})
                .stroke(kInk, 0.7f);
            return;
        case Drop:
            canvas
                .curve({{0, -9.5f},
                        {0.8f, -7.5f},
                        {6, 2},
                        {4.3f, 7.6f},
                        {0, 9.3f},
                        {-4.3f, 7.6f},
                        {-6, 2},
                        {-0.8f, -7.5f}},
                       true)
                .fill({rgb(0xD0F4FF), rgb(0x2C9CE0)})
                .stroke(kWhite, 0.7f);
            canvas.arc({0, 3}, 3.8f, 110, 190).stroke(kWhite, 1.1f);
            return;
        case Scales:
            for (float side : {-6.f, 6.f}) {
                canvas.line({{side - 3.4f, 2.5f}, {side, -6}, {side + 3.4f, 2.5f}}).stroke(kStraw, 0.6f);
                canvas.arc({side, 2}, 3.7f, 0, 180).fill(gold).stroke(kDarkTimber, 0.5f);
            }
            for (const std::vector<Vec2>& bar :
                 {std::vector<Vec2>{{0, -8.5f}, {0, 8}}, {{-6.5f, -6}, {6.5f, -6}}, {{-4, 8.5f}, {4, 8.5f}}})
                canvas.line(bar).stroke(kDarkTimber, 2.2f).stroke(kGold, 1.5f);
            return;
        case Mask:
            canvas
                .curve({{0, -8},
                        {6.5f, -8.5f},
                        {7.5f, -1},
                        {4.5f, 6.5f},
                        {0, 9.5f},
                        {-4.5f, 6.5f},
                        {-7.5f, -1},
                        {-6.5f, -8.5f}},
                       true)
                .fill({kWhite, kLimestone})
                .stroke(kDarkTimber, 0.7f);
            for (float side : {-3.3f, 3.3f})
                canvas.ellipse({side, -2.5f}, 2, 1.3f)
                    .fill(kInk)
                    .arc({side, -2.5f}, 3, 225, 315)
                    .stroke(kTerracotta, 0.8f);
            canvas.arc({0, 2.6f}, 3.7f, 0, 180).fill(kCrimson * 0.8f);
            return;
        case Thunderbolt:
            canvas.polygon({{1, -9.5f}, {7, -9.5f}, {2, -2.5f}, {6.5f, -2.5f}, {-5, 9.8f}, {-1.5f, 1}, {-6, 1}})
                .fill(gold)
                .stroke(kDarkTimber, 0.7f);
            return;
        case Wreath:
            for (float side : {-1.f, 1.f})
                draw_spray(canvas,
                           {{-side, 9},
                            {side * 2.6f, 7.4f},
                            {side * 5.2f, 5},
                            {side * 6.6f, 1.8f},
                            {side * 6.7f, -1.8f},
                            {side * 5.2f, -5}},
                           rgb(0x70B040));
            return;
        case Spade:
            canvas.line({{7.5f, -8.5f}, {-1, 2}}).stroke(kInk, 2.8f).stroke(kMudBrick, 1.7f);
            canvas.polygon({{-4, -1.5f}, {3, 4.2f}, {-1.5f, 8.6f}, {-7.5f, 9.3f}, {-7.8f, 3.5f}})
                .fill({kSilver, kGreyStone})
                .stroke(kInk, 0.9f);
            return;
        case Barrier:
            for (float side : {-7.5f, 4.5f}) canvas.rect(side, -6, 3, 14).fill({kMudBrick, kTimber}).stroke(kInk, 0.7f);
            for (int stripe = 0; stripe < 5; ++stripe)
                canvas.rect(3.8f * stripe - 9.5f, -3.5f, 3.8f, 5).fill(stripe % 2 ? kWhite : kCrimson);
            canvas.rect(-9.5f, -3.5f, 19, 5).stroke(kInk, 0.7f);
            return;
        case Undo:
            canvas.curve({{-3, -3.5f}, {3.5f, -3.3f}, {7, 1.5f}, {3.5f, 6.5f}, {-3, 6.8f}}).stroke(kDeepBlue, 3);
            canvas.polygon({{-9.5f, -3.5f}, {-2, -9}, {-2, 2}}).fill(kDeepBlue);
            return;
        case Lens:
            canvas.line({{2, 2}, {8, 8}})
                .stroke(kDarkTimber, 3.4f)
                .circle({-2, -2}, 6)
                .fill({kWhite, kPoolBlue})
                .stroke(kDarkTimber, 2);
            return;
        default:
            canvas.rect(-9.5f, -7.5f, 19, 15, 1).fill({kPoolBlue, kSeaBlue}).stroke(kDarkTimber, 1);
            canvas.polygon({{-9, -7}, {5, -7}, {1, -3}, {2, 1}, {-2, 0}, {-1, 5}, {-5, 3}, {-9, -1}})
                .fill({kOlive, kOchre});
            canvas.ellipse({5.5f, 3.5f}, 2.4f, 1.4f).fill(kOchre).circle({-3.5f, -3}, 1.4f).fill(kCrimson);
            return;
    }
}

Model modelled(Emblem which) {
    Model model;
    switch (which) {
        case Coins: return lot_of(orvo::GOOD_MINT_PRODUCT).cast_in(metal(kGold));
        case Helmet:
            model.lathe({}, {{0.115f, 0}, {0.1f, 0.1f}, {0.1f, 0.16f}, {0.06f, 0.23f}, {0, 0.25f}}, metal())
                .ellipsoid({0, -0.02f, 0.27f}, {0.025f, 0.16f, 0.1f}, kCrimson);
            return model.box({-0.07f, 0.07f, 0.07f, 0.105f}, 0.11f, 0.14f, kInk)
                .box({-0.014f, 0.09f, 0.014f, 0.12f}, 0, 0.12f, kInk)
                .placed(facing(4.2f));
        case Spears:
            for (float lean : {-35.f, 35.f}) model.add(spear(), rolled(lean) * scaled(1.8f, 1.8f, 0.7f));
            return model.add(shield(), at(0, 0.04f) * scaled(1.2f)).placed(facing(3));
        case Gift: return amphora(kGold).cylinder({0, 0, 0.22f}, 0.04f, 0.03f, kCrimson);
        case Sack: return sack(kMudBrick).add(modelled(Coins), at(0.1f, 0.06f) * scaled(0.6f));
        case House: return common_house(3, 0);
        case Temple: temple(model, {0, 0, 2, 1.5f}, 1, Axis::X); return model;
        case Person: return puppet({.cloth = kSeaBlue}).placed(facing(3) * scaled(1.4f, 1.4f, 1));
        case Ship: return ship(galley(kSeaBlue)).placed(facing(2) * scaled(1, 0.7f, 1));
        default:
            return lot_of(orvo::GOOD_WHEAT)
                .placed(at(0, 0, 0.2f))
                .box({-0.22f, -0.16f, 0.22f, 0.16f}, 0.14f, 0.22f, planks())
                .rod({0, 0.16f, 0.12f}, {0, 0.2f, 0.12f}, 0.12f, kDarkTimber);
    }
}

}  // namespace

Image emblem(Emblem which, int size) {
    if (which >= Coins) return fitted_picture(modelled(which), size, size, {.elevation = 22});
    const bool is_arrow = which >= ArrowUp && which <= ArrowLeft;
    Canvas canvas(size, size);
    canvas.place({size / 2.f, size / 2.f}, size / 20.f,
                 is_arrow ? 90.f * (static_cast<int>(which) - static_cast<int>(ArrowUp)) : 0);
    which >= Wheat ? draw_trade_sign(canvas, which) : draw_sign(canvas, which);
    return canvas.image();
}

Image good_emblem(orvo::GoodType good, int size) { return fitted_picture(lot_of(good), size, size); }

Image greyed(const Image& image) {
    return image.mapped([](Pixel p) {
        const float light = 0.3f * p.colour.r + 0.55f * p.colour.g + 0.15f * p.colour.b;
        return Pixel{mix(kWhite * light, rgb(0xB8AC94), 0.55f), p.alpha};
    });
}

Image centred_on(Image back, const Image& front, Point shift) {
    back.draw(front, Point{(back.width() - front.width()) / 2, (back.height() - front.height()) / 2} + shift);
    return back;
}

}  // namespace art
