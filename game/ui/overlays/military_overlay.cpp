// The military overlay puts a parade ground in place of each elite house, with the men and the equipment that it holds.

#include <algorithm>

#include "game/economy/models.h"
#include "game/myth/army/recruits.h"
#include "game/render/animation/elite_houses.h"
#include "game/render/city/view_cell.h"
#include "game/ui/overlays/standard_overlay.h"

namespace orvo {
namespace {

enum RecruitImage { IMAGE_GROUND, IMAGE_ARMOUR, IMAGE_UNEQUIPPED, IMAGE_HOPLITE, IMAGE_HORSEMAN, IMAGE_HORSE };

enum RecruitText {
    TEXT_AND = 2,
    TEXT_UNEQUIPPED = 81,
    TEXT_SPARE = 82,
    TEXT_HORSES = 83,
    TEXT_ARMOUR = 84,
    TEXT_HORSEMEN = 85,
    TEXT_HORSEMAN = 86,
    TEXT_HOPLITE = 87,
    TEXT_HOPLITES = 88,
    TEXT_LIVE_HERE = 89,
    TEXT_LIVES_HERE = 90,
};

constexpr int kMostIcons = 4;
constexpr Point kIconStep{15, -2};

// From the front quarter's anchor to the topmost tile of the house.
constexpr Point kGroundOffset{30, -75};
constexpr int kRowsInset = 18;

// The middles of the rows of icons. The spare goods change sides when the house is flipped.
constexpr Point kUnequippedRow{0, -88};
constexpr Point kArmourRows[] = {{-60, -36}, {60, -36}};
constexpr Point kHorseRows[] = {{45, -53}, {-75, -53}};
constexpr Point kOnlySoldierRow{-5, -32};
constexpr Point kHorsemanRow{-10, -38};
constexpr Point kHopliteRow{-5, -26};

struct Recruits {
    int mounted = 0;
    int armoured = 0;
    int unequipped = 0;
    int spare_armour = 0;
    int spare_horses = 0;
};

Recruits split_elite_recruits(const Building& house) {
    const int men = house_recruit_share(house);
    const int armour = house.store[SLOT_ARMOUR];
    const int horses = house.store[SLOT_HORSES];
    const int mounted = house.type == BUILD_ELITE_HOUSE4 ? std::min({men, armour, horses}) : 0;
    const int armoured = std::min(men, armour) - mounted;
    return {mounted, armoured, men - mounted - armoured, armour - mounted - armoured, horses - mounted};
}

void draw_icon_row(RecruitImage image, int count, Point middle) {
    count = std::min(count, kMostIcons);
    for (int place = count / 2; place > count / 2 - count; --place) {
        draw_image(ImageGroup::RecruitBanner, image, middle.x + kIconStep.x * place, middle.y + kIconStep.y * place);
    }
}

void draw_parade_ground(const Recruits& recruits, Point at, int tile) {
    const int ground = first_image(ImageGroup::RecruitBanner) + IMAGE_GROUND;
    draw_sprite_facing(ground, at + kGroundOffset, false);
    draw_tile_top_facing(ground, at + kGroundOffset, false);

    const Point origin{at.x + kTileWidth / 2 * footprint_code(tile) + kRowsInset, at.y};
    const bool two_ranks = recruits.mounted > 0 && recruits.armoured > 0;
    draw_icon_row(IMAGE_UNEQUIPPED, recruits.unequipped, origin + kUnequippedRow);
    draw_icon_row(IMAGE_ARMOUR, recruits.spare_armour, origin + kArmourRows[is_view_mirrored()]);
    draw_icon_row(IMAGE_HORSE, recruits.spare_horses, origin + kHorseRows[is_view_mirrored()]);
    draw_icon_row(IMAGE_HORSEMAN, recruits.mounted, origin + (two_ranks ? kHorsemanRow : kOnlySoldierRow));
    draw_icon_row(IMAGE_HOPLITE, recruits.armoured, origin + (two_ranks ? kHopliteRow : kOnlySoldierRow));
}

std::string counted(int count, RecruitText noun) { return std::to_string(count) + " " + overlay_text(noun); }

std::optional<std::string> spare_text(int count, RecruitText noun) {
    if (count <= 0) return std::nullopt;
    return overlay_text(TEXT_SPARE) + " " + counted(count, noun);
}

std::optional<std::string> soldiers_text(int mounted, int armoured) {
    if (mounted <= 0 && armoured <= 0) return std::nullopt;
    std::string text;
    if (mounted > 0) text += counted(mounted, mounted == 1 ? TEXT_HORSEMAN : TEXT_HORSEMEN) + " ";
    if (mounted > 0 && armoured > 0) text += overlay_text(TEXT_AND) + " ";
    if (armoured > 0) text += counted(armoured, armoured == 1 ? TEXT_HOPLITE : TEXT_HOPLITES) + " ";
    return text + overlay_text(mounted + armoured > 1 ? TEXT_LIVE_HERE : TEXT_LIVES_HERE);
}

class MilitaryOverlay : public StandardOverlay {
    bool concerns_building(int building_id) const override {
        return is_one_of(buildings[building_id].type, {BUILD_PALACE, BUILD_GUARDPOST, BUILD_GATEHOUSE, BUILD_TOWER,
                                                       BUILD_ARMORY, BUILD_WARSHIP_WHARF});
    }

    bool concerns_figure(const Figure& figure) const override {
        return is_player_soldier_type(figure.type) || is_invader_type(figure.type) ||
               is_one_of(figure.type, {FIG_STANDARD, FIG_WALLGUY, FIG_PLAYER_MISSILE, FIG_BALLISTA, FIG_ENEMY_MISSILE,
                                       FIG_TRIREME, FIG_WATCHMAN, FIG_MONSTER, FIG_HERO});
    }

    bool shows_terrain(std::uint32_t terrain) const override { return !(terrain & TERRAIN_GARDEN); }
    bool has_marker(int building_id, int) const override { return is_elite_house(buildings[building_id].type); }
    bool markers_on_top() const override { return true; }

    void draw_marker(Point at, int building_id, int tile) const override {
        if (elite_quarter_at(tile) != EliteQuarter::Front) return;
        draw_parade_ground(split_elite_recruits(buildings[building_id]), at, tile);
    }

    // Each quarter tells of the icons that stand on it.
    std::optional<std::string> tooltip(int tile) const override {
        const int id = grids.building_id[tile];
        if (!has_marker(id, tile)) return std::nullopt;
        const Recruits recruits = split_elite_recruits(buildings[id]);
        switch (elite_quarter_at(tile)) {
            case EliteQuarter::Left: return spare_text(recruits.spare_armour, TEXT_ARMOUR);
            case EliteQuarter::Right: return spare_text(recruits.spare_horses, TEXT_HORSES);
            case EliteQuarter::Front: return soldiers_text(recruits.mounted, recruits.armoured);
            case EliteQuarter::Back:
                if (recruits.unequipped > 0) return counted(recruits.unequipped, TEXT_UNEQUIPPED);
                return std::nullopt;
            default: return std::nullopt;
        }
    }
};

const MilitaryOverlay military;

}  // namespace

const CityOverlay& military_overlay() { return military; }

}  // namespace orvo
