#include "game/figures/carriers/carts.h"
#include "game/figures/figure_images.h"
#include "game/figures/walker_steps.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {
namespace {

// Where the vehicle is drawn, in pixels from its driver, by view direction.
constexpr Slots<Point, kImagesPerFrame> kHandcartOffsets{
    {{19, 4}, {30, 15}, {22, 26}, {2, 28}, {-16, 24}, {-26, 15}, {-18, 5}, {4, -3}}};
constexpr Slots<Point, kImagesPerFrame> kWagonOffsets{
    {{-30, 34}, {-35, 18}, {-27, 7}, {0, -5}, {30, 3}, {36, 18}, {28, 34}, {0, 40}}};

// The groups of level vehicles are followed by those that climb, then by those that descend.
enum Tilt { TILT_LEVEL, TILT_CLIMBING, TILT_DESCENDING };
constexpr int kHandcartKinds = 15;
constexpr int kWagonKinds = 5;

enum LoadSize { LOAD_SMALL, LOAD_MIDDLING, LOAD_LARGE };
constexpr int kLargestSmallLoad = 200;
constexpr int kLargestMiddlingLoad = 400;

Tilt tilt_of(const Figure& figure) {
    if (figure.lift_ticks == 0 || figure.target_height == figure.height) return TILT_LEVEL;
    return figure.target_height > figure.height ? TILT_CLIMBING : TILT_DESCENDING;
}

LoadSize size_of_load(int good, int amount) {
    if (good == GOOD_SCULPTURE || amount <= kLargestSmallLoad) return LOAD_SMALL;
    return amount <= kLargestMiddlingLoad ? LOAD_MIDDLING : LOAD_LARGE;
}

void place_vehicle(Figure& figure, Point offset) {
    figure.sub_x = offset.x;
    figure.sub_y = offset.y;
}

}  // namespace

ImageGroup cart_image_group_for_good(int good) {
    switch (good) {
        case GOOD_URCHIN: return ImageGroup::CartUrchins;
        case GOOD_FISH: return ImageGroup::CartFish;
        case GOOD_GAME: return ImageGroup::CartGame;
        case GOOD_GOAT_PRODUCE: return ImageGroup::CartCheese;
        case GOOD_CARROTS: return ImageGroup::CartCarrots;
        case GOOD_ONIONS: return ImageGroup::CartOnions;
        case GOOD_WHEAT: return ImageGroup::CartWheat;
        case GOOD_TIMBER: return ImageGroup::WagonTimber;
        case GOOD_FOUNDRY_METAL: return ImageGroup::CartBronze;
        case GOOD_MARBLE: return ImageGroup::WagonMarble;
        case GOOD_GRAPES: return ImageGroup::CartGrapes;
        case GOOD_OLIVES: return ImageGroup::CartOlives;
        case GOOD_FLEECE: return ImageGroup::CartFleece;
        case GOOD_ARMOUR: return ImageGroup::CartArmour;
        case GOOD_SCULPTURE: return ImageGroup::WagonSculpture;
        case GOOD_OIL: return ImageGroup::CartOil;
        case GOOD_WINE: return ImageGroup::CartWine;
        default: return ImageGroup::CartEmpty;
    }
}

ImageGroup oxen_image_group(const Figure& figure) {
    if (figure.lift_ticks == 0) return ImageGroup::OxWalk;
    return figure.target_height != 0 ? ImageGroup::OxClimb : ImageGroup::OxDescend;
}

void update_cart_image(int id, int slope_source) {
    Figure& carrier = figures[id];
    const int good = carried_good(carrier);
    const bool heavy = is_heavy_good(good);
    ImageGroup group = cart_image_group_for_good(good);
    LoadSize size = size_of_load(good, carrier.amount);
    if (carrier.amount == 0) {
        group = heavy ? ImageGroup::WagonEmpty : ImageGroup::CartEmpty;
        size = LOAD_SMALL;
    } else if (good == GOOD_MARBLE && size == LOAD_LARGE) {
        group = ImageGroup::WagonGreatBlock;
        size = LOAD_MIDDLING;
    }
    const Tilt tilt = tilt_of(slope_source > 0 ? figures[slope_source] : carrier);
    carrier.extra_image = directed_image(group + tilt * (heavy ? kWagonKinds : kHandcartKinds), size, 0);
}

void place_handcart(Figure& figure, int view) { place_vehicle(figure, kHandcartOffsets[view]); }

void update_cart_pusher_image() {
    Figure& carrier = acting_figure();
    const bool stands = carrier.direction >= MOVE_ARRIVED || carrier.cart_byte2;
    if (stands) carrier.anim_frame = 0;
    const int view = view_direction(stands ? carrier.heading : carrier.direction);

    const bool heavy = is_heavy_good(carried_good(carrier));
    ImageGroup walking = ImageGroup::CartPusherWalk;
    ImageGroup dying = ImageGroup::CartPusherDie;
    if (heavy) {
        // Behind a stonecutter, who then does the driving, the cart figure is the first pair of oxen.
        walking = carrier.leader != 0 ? oxen_image_group(carrier) : ImageGroup::OxDriverWalk;
        dying = carrier.leader != 0 ? ImageGroup::OxDie : ImageGroup::OxDriverDie;
    }
    carrier.image = carrier.is_dying() ? held_frame_image(dying, carrier.action_timer)
                                       : directed_image(walking, carrier.anim_frame, view);

    // A heavy load is drawn by the wagon at the end of the train.
    if (heavy || carrier.is_dying()) carrier.extra_image = 0;
    if (carrier.extra_image != 0) carrier.extra_image += view;
    place_vehicle(carrier, heavy ? kWagonOffsets[view] : kHandcartOffsets[view]);
}

}  // namespace orvo
