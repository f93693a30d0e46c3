#include "content/art/buildings/site.h"
#include "content/art/figures/motion.h"
#include "content/art/figures/soldiers.h"
#include "content/art/interface/buttons.h"
#include "content/art/interface/stonework.h"
#include "content/art/kit/canvas.h"
#include "content/art/modeller/ships.h"
#include "content/art/painters.h"

// The buttons, plaques and signs of the company and ship pages and of the military advisor.
namespace art {
namespace {

using enum ImageGroup;
using Face = std::function<Image()>;

constexpr int kButtonWidth = 48, kButtonHeight = 40;
constexpr int kFaceWidth = 40, kFaceHeight = 32;
constexpr float kRightwards = 1.4f, kLeftwards = 4.6f, kForwards = 3;  // directions of the game

Image picture(const Model& model, float direction, int width = kFaceWidth, int height = kFaceHeight) {
    return fitted_picture(model.placed(facing(direction)), width, height, {.elevation = 14});
}

Model short_armed(Costume costume, const Pose& pose) {
    costume.right_hand = costume.right_hand.placed(scaled(1.4f, 1.4f, 0.7f));
    return puppet(costume, pose);
}

Model horseman(const Gait& gait = {}) {
    Costume knight = city_knight();
    knight.right_hand = sword();
    return rider(knight, gait.stride > 0 ? thrusting(0.5f) : Pose{}, gait).placed(scaled(1.1f));
}

Model trireme() { return ship(galley(kCityBlue)); }

Face drawn(void (*draw)(Canvas&)) {
    return [=] {
        Canvas canvas(kFaceWidth, kFaceHeight);
        canvas.place({kFaceWidth / 2.f, kFaceHeight / 2.f});
        draw(canvas);
        return canvas.image();
    };
}

void arrow_head(Canvas& canvas, Vec2 tip, float degrees) {
    const auto back = [&](float spread) {
        const float angle = (degrees + spread) * kPi / 180;
        return Vec2{tip.x - 7 * std::cos(angle), tip.y - 7 * std::sin(angle)};
    };
    canvas.polygon({tip, back(35), back(-35)}).fill(kCrimson);
}

// A picture with an arrow along its foot: the way that the order sends the men.
Face moving(std::function<Image()> who, float side) {
    return [=] {
        Canvas canvas(kFaceWidth, kFaceHeight);
        canvas.place({kFaceWidth / 2.f, kFaceHeight - 4.f});
        canvas.line({{6 * side, 0}, {15 * side, 0}}).stroke(kCrimson, 2.6f);
        arrow_head(canvas, {20 * side, 0}, side > 0 ? 0 : 180);
        return centred_on(canvas.image(), who(), {static_cast<int>(-4 * side), 0});
    };
}

void round_shield(Canvas& canvas, Vec2 centre, float radius) {
    canvas.circle(centre, radius).fill({kGold, kBronze}).stroke(kInk, 0.8f);
    canvas.circle(centre, radius * 0.7f).fill(kCityBlue).circle(centre, radius * 0.22f).fill(kWhite);
}

void flat_spear(Canvas& canvas, Vec2 butt, Vec2 tip) {
    const auto along = [&](float share, float aside) {
        const Vec2 shaft{tip.x - butt.x, tip.y - butt.y};
        return Vec2{butt.x + shaft.x * share - shaft.y * aside, butt.y + shaft.y * share + shaft.x * aside};
    };
    canvas.line({butt, along(0.75f, 0)}).stroke(kDarkTimber, 2);
    canvas.polygon({tip, along(0.76f, 0.08f), along(0.66f, 0), along(0.76f, -0.08f)}).fill(kSilver).stroke(kInk, 0.8f);
}

void wedge(Canvas& canvas) {
    for (Vec2 place : {Vec2{-11, -10}, {-11, 0}, {-11, 10}, {-1, -5}, {-1, 5}, {9, 0}})
        round_shield(canvas, place, 5.4f);
}

void shield_wall(Canvas& canvas) {
    for (float x : {-12.f, 0.f, 12.f}) flat_spear(canvas, {x, 14}, {x, -16});
    for (float x : {-12.f, 12.f, 0.f}) round_shield(canvas, {x, 5}, 7.4f);
}

template <int Slope>
void ranks(Canvas& canvas) {
    for (float rank : {-1.f, 1.f}) {
        for (float man = -1.5f; man < 2; ++man)
            canvas.circle({Slope * (7 * man - 3 * rank), 4 + 3.5f * man + 3 * rank}, 2.7f)
                .fill(kCityBlue)
                .stroke(kInk, 0.8f);
    }
    canvas.arc({0, 6}, 18, 235, 295).stroke(kCrimson, 2.2f);
    arrow_head(canvas, {13, -7}, 35);
}

void horn(Canvas& canvas) {
    canvas.curve({{-18, 10}, {-4, 5}, {7, -9}, {9, -11}, {13, 3}, {10, 4}, {-4, 11}, {-18, 13}}, true)
        .fill({kGold, kBronze})
        .stroke(kInk, 1);
    for (float radius : {12.f, 16.f}) canvas.arc({3, -2}, radius, -45, 5).stroke(kCrimson, 1.4f);
}

void anchor(Canvas& canvas) {
    canvas.circle({0, -11}, 3).stroke(kDeepBlue, 2).line({{0, -8}, {0, 13}}).stroke(kDeepBlue, 3);
    canvas.line({{-7, -4}, {7, -4}}).stroke(kDeepBlue, 2.6f).arc({0, 1}, 12, 10, 170).stroke(kDeepBlue, 3);
}

void patrol(Canvas& canvas) {
    canvas.arc({}, 12, -20, 270).stroke(kCrimson, 2.6f);
    arrow_head(canvas, {7, -11}, 10);
    for (float y : {-2.f, 3.f})
        canvas.curve({{-7, y}, {-3.5f, y - 2}, {0, y}, {3.5f, y - 2}, {7, y}}).stroke(kSeaBlue, 1.8f);
}

// A hull from above.
template <bool OarsOut>
void crew(Canvas& canvas) {
    if (!OarsOut) canvas.rect(-19, 7, 38, 8).fill({kLimestone, kGreyStone}).stroke(kInk, 0.8f);
    for (float x = -10; x < 12; x += 5) {
        if (OarsOut)
            canvas.line({{x - 4, -14}, {x, -3}, {x, 3}, {x - 4, 14}}).stroke(kDarkTimber, 1.5f);
        else
            canvas.circle({x, 11}, 1.9f).fill(kCityBlue);
    }
    canvas.curve({{-18, 0}, {-8, -5}, {8, -5}, {19, 0}, {8, 5}, {-8, 5}}, true).fill(kTimber).stroke(kInk, 1);
    for (float x = -10; x < 12 && OarsOut; x += 5) canvas.circle({x, 0}, 1.9f).fill(kCityBlue).stroke(kWhite, 0.5f);
}

void paint_order_buttons(Gallery& gallery, ImageGroup group, std::vector<Face> faces) {
    gallery.paint(group, [=](int index) {
        const auto state = static_cast<ButtonState>(index % kButtonStates);
        return plain(stone_button(kButtonWidth, kButtonHeight, state, faces.at(index / kButtonStates)()));
    });
}

void paint_orders(Gallery& gallery) {
    const auto sign = [](Emblem which) -> Face { return [=] { return emblem(which, kFaceHeight - 2); }; };
    const auto of = [](Model model, float direction) -> Face { return [=] { return picture(model, direction); }; };
    const Face crossed_spears = drawn([](Canvas& canvas) {
        for (float side : {-1.f, 1.f}) flat_spear(canvas, {-15 * side, 14}, {17 * side, -14});
    });
    const std::pair<ImageGroup, Face> orders[] = {
        {MixedAttackButton, drawn([](Canvas& canvas) {
             flat_spear(canvas, {-17, 12}, {18, -12});
         })},
        {MixedHoldButton, drawn([](Canvas& canvas) { round_shield(canvas, {}, 14); })},
        {MixedSpecialButton, [=] { return centred_on(crossed_spears(), emblem(Emblem::Star, 20)); }},
        {RabbleSkirmishButton, moving(of(puppet(city_slinger(), hammering(0.3f)), kRightwards), -1)},
        {RabbleAttackButton, moving(of(puppet(city_slinger(), walking(0.25f)), kRightwards), 1)},
        {RabbleHoldButton, of(puppet(city_slinger()), kForwards)},
        {HopliteWedgeButton, drawn(wedge)},
        {HopliteAttackButton, moving(of(short_armed(spearman(), thrusting(0.5f)), kRightwards), 1)},
        {HopliteHoldButton, drawn(shield_wall)},
        {HorsemanRaidButton, moving(of(horseman({0.7f, 1.3f}), kLeftwards), -1)},
        {HorsemanAttackButton, moving(of(horseman({0.25f, 1.6f}), kRightwards), 1)},
        {HorsemanHoldButton, of(horseman(), kRightwards)},
        {RanksAlongButton, drawn(ranks<-1>)},
        {RanksAcrossButton, drawn(ranks<1>)},
        {LocateUnitButton, sign(Emblem::Eye)},
        {SendHomeButton, moving(sign(Emblem::Temple), -1)},
        {CallToArmsButton, drawn(horn)},
        {CrewAshoreButton, drawn(crew<false>)},
        {CrewAboardButton, drawn(crew<true>)},
    };
    for (const auto& [group, face] : orders) paint_order_buttons(gallery, group, {face});
    paint_order_buttons(gallery, ShipOrderButtons,
                        {of(mallet().placed(rolled(35)), kForwards), drawn(anchor),
                         moving(of(trireme(), kRightwards), 1), drawn(patrol)});
}

Sprite plaque(const Image& watermark) {
    Image stone = slab(144, 52, kInsetStone, Relief::Sunk);
    stone.draw(watermark, {(stone.width() - watermark.width()) / 2, 3}, 0.16f);
    return plain(stone);
}

Sprite unit_icon(int index) {
    const Costume amazon{.cloth = kSilver, .trim = kLeaf, .headwear = Headwear::LongHair, .left_hand = bow()};
    const Model units[] = {horseman(),
                           short_armed(spearman(), {}),
                           puppet(city_slinger()),
                           trireme(),
                           puppet(amazon),
                           short_armed(spearman(kCrimson, kInk), {})};
    const bool is_long = index == 0 || index == 3;
    return blended(picture(units[index].placed(scaled(1.3f, 1.1f, 1)), is_long ? kRightwards : kForwards, 24, 16));
}

// The player's twenty, then ten of allies, two of Artemis and two of Ares.
Sprite company_standard(int index) {
    const Image flag = index < 20   ? pennant(company_colour(index), 0, kWhite)
                       : index < 30 ? pennant(kLeaf, 0, kGold)
                       : index < 32 ? pennant(kSilver, 0, kDeepBlue)
                                    : pennant(kCrimson, 0, kInk);
    Image standard = Canvas(22, 16).rect(1, 0, 2, 16).fill(kDarkTimber).image();
    standard.draw(flag, {3, 0});
    return cutout(standard);
}

// Centred on the line of the standard's staff.
Sprite company_emblem(int index) {
    constexpr int kWidth = 14, kHeight = 16;
    const auto on_staff = [](const Image& glyph) {
        Image placed(static_cast<int>(2 * kEmblemStaffLine), kHeight);
        placed.draw(glyph, {static_cast<int>(kEmblemStaffLine) - kWidth / 2, 0});
        return cutout(placed);
    };
    if (index == 1) return on_staff(emblem(Emblem::Helmet, kHeight).fitted(kWidth, kHeight));
    Canvas canvas(kWidth, kHeight);
    if (index == 0)
        canvas.polygon({{7, 15}, {3, 5}, {11, 5}}).stroke(kInk, 1.4f).circle({7, 5}, 4);
    else
        canvas.polygon({{5, 15}, {6, 8}, {2, 10}, {0.5f, 7}, {6, 2}, {7, 0}, {9, 2}, {13, 8}, {13, 15}});
    return on_staff(canvas.fill({kGold, kBronze}).stroke(kInk, 0.9f).image());
}

}  // namespace

void paint_military_pieces(Gallery& gallery) {
    paint_orders(gallery);
    gallery.paint(CompanyPagePlaque, [](int) { return plaque(emblem(Emblem::Spears, 46)); });
    gallery.paint(ShipPagePlaque, [](int index) {
        constexpr float kHeadings[] = {kRightwards, 2.2f, kLeftwards, 1};
        return plaque(picture(trireme(), kHeadings[index], 120, 46));
    });
    gallery.paint(UnitIcons, unit_icon);
    gallery.paint(CompanyStandards, company_standard);
    gallery.paint(CompanyEmblem, company_emblem);
    gallery.paint(OrderButtonPieces, [](int index) {
        constexpr int kPiece = 13, kHeight = 15;
        const Image whole = stone_button(3 * kPiece, kHeight, static_cast<ButtonState>(index % kButtonStates));
        return plain(whole.cropped({index / kButtonStates * kPiece, 0, kPiece, kHeight}));
    });

    gallery.paint(CheckMark, [](int) { return blended(emblem(Emblem::Tick, 14).fitted(12, 14)); });
    gallery.paint(ListBullet, [](int) {
        return blended(Canvas(10, 10).circle({5, 5}, 3.6f).fill({kGold, kBronze}).stroke(kDarkTimber, 1).image());
    });
    for (const auto& [group, arrow] : {std::pair{SmallArrowUp, Emblem::ArrowUp}, {SmallArrowDown, Emblem::ArrowDown}}) {
        gallery.paint(group, [arrow = arrow](int pressed) {
            return plain(stone_button(17, 17, pressed ? ButtonState::Pressed : ButtonState::Normal, emblem(arrow, 13)));
        });
    }
}

}  // namespace art
