#include <algorithm>

#include "game/economy/building.h"
#include "game/economy/city.h"
#include "game/figures/figure_actions.h"
#include "game/figures/figure_images.h"
#include "game/figures/tile_chains.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/company_selection.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/world_armies.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

namespace {

constexpr int kRestedMorale = 80;
constexpr int kTicksPerMoralePoint = 25;  // in the field
constexpr int kQuietMonths = 2;
constexpr int kMoralePerImage = 5;
constexpr int kBannerFrames = 7;
constexpr int kTileMiddle = kSubStepsPerTile / 2;

bool city_is_at_peace() {
    return city.months_without_invasion >= kQuietMonths && city.months_to_invasion >= kQuietMonths &&
           !is_invasion_under_way();
}

bool selection_is_on_show() {
    return current_screen == ScreenId::CityCompanySelected || current_screen == ScreenId::MessageWindow;
}

void obey_again(Company& company) {
    company.commandable = 1;
    company.withdrawing = company.recalled = 0;
}

void send_home(Company& company) {
    company.set_ordered_tile(company_fort_tile(company));
    company.set_position(company_fort_tile(company));
}

// Allies and guardians need no rest; the player's own soldiers get over a rout only in peace.
void recover_from_rout(Company& company) {
    company.in_field = 0;
    if (company.arriving_army) {
        if (company.member_count == 0) return;
        obey_again(company);
        company_add_morale(company_id_of(company), kRestedMorale);
    } else if (city_is_at_peace()) {
        obey_again(company);
        company_add_morale(company_id_of(company), kRestedMorale);
    } else {
        send_home(company);
    }
}

void recover_morale(Figure& standard, Company& company) {
    if (company.arriving_army) {
        if (company.member_count > 0) company_add_morale(standard.company, kRestedMorale);
        return;
    }
    if (!city_is_at_peace()) return;
    if (!company.in_field) {
        company_add_morale(standard.company, kRestedMorale);
        company.withdrawing = company.recalled = 0;
    } else if (++standard.action_timer > kTicksPerMoralePoint) {
        standard.action_timer = 0;
        company_add_morale(standard.company, 1);
    }
}

int banner_image(const Company& company, int frame) {
    const int id = company_id_of(company);
    if (company.player_side)
        return first_image(ImageGroup::CompanyBanners) + company.name_index * kBannerFrames + frame;
    if (company.is_allied_army()) return first_image(ImageGroup::AlliedBanner) + frame;
    if (kArtemisGuardians.holds(id)) return first_image(ImageGroup::ArtemisBanner) + frame;
    return kAresGuardians.holds(id) ? first_image(ImageGroup::AresBanner) + frame : 0;
}

void stand_and_show(Figure& standard, Company& company) {
    if (company.is_allied_army() && company.dispatched) company.set_ordered_tile(scenario.entry_point.pos());
    if (!company.arriving_army && buildings[company.home_building].company_slot != standard.company) {
        for_each_member(company, [](Figure& soldier) { soldier.mark_removed(); });
    }
    standard.route_mode = ROUTE_OPEN_GROUND;
    advance_anim_frame(standard);
    move_figure_to_tile(standard, company.ordered_tile());
    standard.x15 = static_cast<std::int16_t>(standard.x * kSubStepsPerTile + kTileMiddle);
    standard.y15 = static_cast<std::int16_t>(standard.y * kSubStepsPerTile + kTileMiddle);

    // Only a selected company's banner waves.
    if (!company.selected) standard.anim_frame = 0;
    const int morale = std::clamp<int>(company.morale, 0, kMaxMorale);
    standard.image = first_image(ImageGroup::StandardPole) + kMaxMorale / kMoralePerImage - morale / kMoralePerImage;
    standard.extra_image = banner_image(company, standard.anim_frame / 2);
}

// An ally learns that its troops are lost when its last company falls.
void report_lost_army(const Company& company) {
    const int ally = company_army_city(company_id_of(company));
    int companies_of_ally = 0;
    for_each_company(kAlliedCompanies, [&](const Company& other) {
        companies_of_ally += company_army_city(company_id_of(other)) == ally;
    });
    ScenarioEvent* event = get_event(company.army_event);
    if (event && companies_of_ally == 1 && !company.dispatched) city_army_of_event_defeated(*event);
}

}  // namespace

void standard_action() {
    Figure& standard = figures[current_figure];
    const int id = standard.company;
    Company& company = companies[id];
    if (!company.in_use || company.standard != current_figure) return standard.mark_removed();

    standard.ghost = 0;
    if (company.selected && !selection_is_on_show()) company_selection_remove(id);
    if (company.commandable) {
        recover_morale(standard, company);
    } else {
        recover_from_rout(company);
    }
    if (company.member_count > 0) return stand_and_show(standard, company);
    if (company.is_allied_army()) {
        report_lost_army(company);
    } else {
        send_home(company);
        obey_again(company);
    }
    disband_company(id);
}

}  // namespace orvo
