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
    draw_sign(canvas, which);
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
