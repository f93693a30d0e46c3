#include "game/render/animation/elite_houses.h"

#include <algorithm>

#include "game/economy/models.h"
#include "game/render/animation/building_extras.h"
#include "game/render/city/view_cell.h"
#include "game/shell/base/random.h"

namespace orvo {
namespace {

constexpr ImageGroup kEliteHouseGroups[] = {ImageGroup::EliteLot,       ImageGroup::EliteEstate,
                                            ImageGroup::EliteManor,     ImageGroup::EliteMansion,
                                            ImageGroup::EliteResidence, ImageGroup::EliteAbandoned};

// By image of such a group.
constexpr Slots<EliteQuarter, 5> kQuarterOfImage{
    {EliteQuarter::Left, EliteQuarter::Left, EliteQuarter::Front, EliteQuarter::Back, EliteQuarter::Right}};

constexpr int kArmourPerImage = 2;
constexpr int kLargestArmourPile = 4;
constexpr Point kArmourOffset{35, -13};

constexpr Point kHorseSpots[] = {{85, 8}, {75, 3}, {63, -3}, {52, -9}};
constexpr int kSpotDraws = 16;
constexpr int kQuarterWidth = 2 * kTileWidth;

void draw_elite_house_level_image(const Building& house, Point at) {
    const int armour = house.store[SLOT_ARMOUR];
    if (armour <= 0 || house_model_value(house.sub_type, HOUSE_ARMOUR) == 0) return;
    const int pile = first_image(ImageGroup::ArmourPile) + std::min(armour / kArmourPerImage, kLargestArmourPile);
    draw_sprite_facing(pile, at + kArmourOffset, false);
}

// Now and then one of the horses moves; `animated_spot` counts them from 1.
void draw_elite_house_spots(Building& house, Point at) {
    if (house.store[SLOT_HORSES] <= 0 || house_model_value(house.sub_type, HOUSE_HORSES) == 0) return;
    const int spots = std::min<int>(house.store[SLOT_HORSES] + 1, std::size(kHorseSpots));
    if (house.animated_spot <= 0 || house.animated_spot > spots) {
        house.animated_spot = static_cast<std::int16_t>(random_next() % kSpotDraws);
    }
    const int moving_horse = sprite_group_advance_frame(ImageGroup::EliteHorse, house.animation_counter, 0);
    for (int spot = 1; spot <= spots; ++spot) {
        const bool moving = spot == house.animated_spot;
        if (moving && house.animation_counter == 0) house.animated_spot = 0;
        const int image = moving ? moving_horse : first_image(ImageGroup::EliteHorse);
        Point offset = kHorseSpots[spot - 1];
        if (is_view_mirrored()) offset.x = kQuarterWidth - offset.x;
        draw_sprite_facing(image, at + offset - image_anchor_offsets(image), is_view_mirrored());
    }
}

}  // namespace

EliteQuarter elite_quarter_at(int tile) {
    for (const ImageGroup group : kEliteHouseGroups) {
        const int index = grids.terrain_image[tile] - first_image(group);
        if (kQuarterOfImage.holds(index)) return kQuarterOfImage[index];
    }
    return EliteQuarter::None;
}

void draw_elite_house_extras(Building& house, int tile, Point at) {
    const EliteQuarter quarter = elite_quarter_at(tile);
    if (quarter == EliteQuarter::Right) draw_elite_house_level_image(house, at);
    if (quarter == EliteQuarter::Back) draw_elite_house_spots(house, at);
}

}  // namespace orvo
