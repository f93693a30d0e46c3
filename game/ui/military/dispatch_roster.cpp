#include "game/ui/military/dispatch_roster.h"

#include <algorithm>
#include <vector>

#include "game/economy/building.h"
#include "game/figures/ships/trireme.h"
#include "game/myth/army/company_members.h"
#include "game/myth/army/company_pass.h"
#include "game/myth/army/events/army_events.h"
#include "game/myth/heroes/hero.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/requests.h"
#include "game/scenario/scenario_settings.h"
#include "game/scenario/world/city_answers.h"
#include "game/scenario/world/dealings.h"
#include "game/scenario/world/world_armies.h"
#include "game/ui/construction/build_rules.h"
#include "game/ui/military/dispatch_window.h"

namespace orvo {

namespace {

// The window has room for eight warships and for 35 row buttons in all, of which two show allied cities; the
// warships beyond that room are left out.
constexpr int kWarshipRoom = 8;
constexpr int kMostRowButtons = 35;
constexpr int kAlliedCitiesShown = 2;
constexpr int kAnySoldiers = -1;

// Of TextGroup::MessageBoxes.
enum {
    kForcesTooFew = 157,
    kPickMoreForces = 159,
    kArmyTooSmall = 161,
    kPickMoreSoldiers = 163,
    kHeroNotHere = 165,
    kPickTheHero = 169,
    kOneHeroOnly = 181
};

bool is_company_list(DispatchRoster::List list) {
    return list == DispatchRoster::Horsemen || list == DispatchRoster::Hoplites || list == DispatchRoster::Guardians;
}

int player_strength() { return rank_world_cities()[find_player_world_city()].soldiers; }

// While the event is open, the soldiers who are abroad count too.
bool city_has_enough_troops(const ScenarioEvent& event) {
    int troops = player_strength();
    if (!event.has(EVENT_FLAG_DONE)) {
        for_each_company(kFriendlyCompanies, [&](const Company& company) {
            if (company.is_lent()) troops += company.member_count;
        });
    }
    return troops >= event.amount;
}

// The hero whom the event asks for, or -1.
int wanted_hero(const ScenarioEvent& event) { return myth_role_hero(event.god); }

}  // namespace

bool event_military_ready(const ScenarioEvent& event) {
    if (event_has_choice(event, ITEM_TROOPS) && !city_has_enough_troops(event)) return false;
    if (!event_has_choice(event, ITEM_HERO)) return true;
    const int hero = wanted_hero(event);
    return hero >= 0 && hero_figure_alive(hero) && figures[hero_record_figure(hero)].unit_number < 0;
}

DispatchRoster::DispatchRoster(const ScenarioEvent& event) : event_open_(!event.has(EVENT_FLAG_DONE)) {
    const bool own_campaign = event.has(EVENT_FLAG_RAID) || is_kind1_type9_subtype20_event(event);
    ally_cities_allowed_ = event.kind != EVENT_GOD_QUEST && (event.kind != EVENT_REQUEST || own_campaign);

    add_companies(Horsemen, kPlayerCompanies.first, kPlayerCompanies.last, FIG_HORSEMAN);
    add_companies(Hoplites, kPlayerCompanies.first, kPlayerCompanies.last, FIG_HOPLITE);
    // A scenario that lets the player build no warship wharf allows no warships.
    std::vector<int> ships;
    if (scenario.allowed[ALLOW_WARSHIP_WHARF] != 0) {
        for_each_building_of_type(BUILD_WARSHIP_WHARF, [&](const Building& wharf) {
            const int ship = wharf_trireme(building_id_of(wharf));
            if (ship && wharf.employees > 0) ships.push_back(ship);
        });
    }
    const auto first_after_warships = std::ssize(rows_);
    for (int role = 0; role < kHeroRoles; ++role) {
        const int hero = myth_role_hero(role);
        const int figure = hero < 0 ? 0 : hero_record_figure(hero);
        if (figure && myth_find_hero_role(hero) == role) rows_.push_back({Heroes, figure});
    }
    add_companies(Guardians, kArtemisGuardians.first, kAresGuardians.last, kAnySoldiers);
    // The allied cities are listed even where they may not be called on; then they are neither shown nor picked.
    for (int place = 0; place < kWorldCities; ++place) {
        const WorldCity& ally = world_cities[place];
        if (ally.used && place != event.city && request_availability(ally, ITEM_STRIKE) == ASK_ALLOWED) {
            rows_.push_back({AlliedCities, place});
        }
    }
    const int buttons_taken =
        static_cast<int>(rows_.size()) - count(AlliedCities) + std::min(count(AlliedCities), kAlliedCitiesShown);
    const int room = std::clamp(kMostRowButtons - buttons_taken, 0, kWarshipRoom);
    ships.resize(std::min<std::size_t>(ships.size(), room));
    std::vector<Row> warships;
    for (const int ship : ships) warships.push_back({Warships, ship});
    rows_.insert(rows_.begin() + first_after_warships, warships.begin(), warships.end());
}

void DispatchRoster::add_companies(List list, int first, int last, int soldier_type) {
    for_each_company({first, last}, [&](const Company& company) {
        if ((soldier_type == kAnySoldiers || company.soldier_type == soldier_type) && company.member_count > 0)
            rows_.push_back({list, company_id_of(company)});
    });
}

int DispatchRoster::count(List list) const { return std::ranges::count(rows_, list, &Row::list); }

int DispatchRoster::picked(List list) const {
    return std::ranges::count_if(rows_, [&](const Row& row) { return row.list == list && row.picked; });
}

bool DispatchRoster::is_abroad(const Row& row) {
    if (row.list == AlliedCities) return false;
    return is_company_list(row.list) ? companies[row.unit].is_lent() : figures[row.unit].unit_number >= 0;
}

bool DispatchRoster::dispatch_row_allowed(const Row& row) const {
    if (row.list == AlliedCities) return ally_cities_allowed_;
    if (is_abroad(row)) return false;
    if (is_company_list(row.list)) return companies[row.unit].move_lock == 0;
    return row.list != Warships || event_open_;
}

void DispatchRoster::dispatch_toggle_row(Row& row) {
    if (!dispatch_row_allowed(row)) return;
    const bool pick = !row.picked;
    for (Row& other : rows_) {
        if (row.list == AlliedCities && other.list == AlliedCities) other.picked = false;
    }
    row.picked = pick;
}

void DispatchRoster::dispatch_select_all() {
    dispatch_clear_all();
    for (Row& row : rows_)
        row.picked = dispatch_row_allowed(row) && (row.list != AlliedCities || !picked(AlliedCities));
}

void DispatchRoster::dispatch_clear_all() {
    for (Row& row : rows_) row.picked = false;
}

bool DispatchRoster::any_unit_picked() const {
    return std::ranges::any_of(rows_, [](const Row& row) { return row.picked && row.list != AlliedCities; });
}

int DispatchRoster::quest_objection(const ScenarioEvent& event) const {
    if (event_has_choice(event, ITEM_TROOPS)) {
        int soldiers = 0;
        for (const Row& row : rows_) {
            if (row.picked && is_company_list(row.list)) soldiers += companies[row.unit].member_count;
        }
        // An open event may be met with warships too; a finished one wants soldiers.
        if (event_open_) {
            if (!city_has_enough_troops(event)) return kForcesTooFew;
            if (soldiers + picked(Warships) < event.amount) return kPickMoreForces;
        } else {
            if (player_strength() < event.amount) return kArmyTooSmall;
            if (soldiers < event.amount) return kPickMoreSoldiers;
        }
    }
    if (!event_has_choice(event, ITEM_HERO)) return 0;
    const int hero = wanted_hero(event);
    const auto is_that_hero = [&](const Row& row) {
        return row.picked && row.list == Heroes && hero >= 0 && figures[row.unit].kind == hero;
    };
    if (std::ranges::none_of(rows_, is_that_hero)) return kPickTheHero;
    if (!hero_figure_alive(hero)) return kHeroNotHere;
    return picked(Heroes) > 1 ? kOneHeroOnly : 0;
}

void DispatchRoster::dispatch_send(ScenarioEvent& event) const {
    for (const Row& row : rows_) {
        if (row.list == AlliedCities) {
            if (row.picked) commit_strike_troops(event, world_cities[row.unit]);
        } else if (!is_abroad(row)) {
            (is_company_list(row.list) ? companies[row.unit].available : figures[row.unit].dispatch_flag) = row.picked;
        }
    }
    current_event_index = event.index;
    event.kind == EVENT_GOD_QUEST ? start_event_army(event) : finish_request_event(event);
    rebuild_active_event_list();
}

}  // namespace orvo
