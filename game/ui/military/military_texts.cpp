#include "game/ui/military/military_texts.h"

#include "game/economy/models.h"
#include "game/figures/figure.h"
#include "game/figures/ships/trireme.h"
#include "game/myth/army/company.h"

namespace orvo {

namespace {

constexpr int kLeastCrewPercent = 50;
constexpr int kNearlySunkPercent = 25;

enum UnitIcon { kHorsemanIcon, kHopliteIcon, kRabbleIcon, kAmazonIcon = 4, kWarriorOfAresIcon };

// Of TextGroup::MilitaryPage.
enum { kAtHome = 18, kInField, kMarching, kReturning, kRouted, kFighting, kAbroad };
enum { kCrewAshore = 33, kReady, kSailing, kDocking, kToRepair, kInRepair, kAttacking, kShipAbroad };
enum { kSoundHull = 49, kScratched, kDamaged, kBadlyDamaged, kNearlySunk };

// By CompanyStatus.
constexpr UnitStatus kCompanyStatuses[] = {{kMarching, true, 1}, {kFighting, true, 4}, {kInField, true, 1},
                                           {kAtHome, true, 0},   {kRouted, false, 3},  {kReturning, true, 2},
                                           {kAbroad, false, 5}};

UnitStatus status_by_action(int ship) {
    switch (figures[ship].action) {
        case TRIREME_LAUNCHED:
        case TRIREME_TAKING_STATION:
        case TRIREME_HOLDING:
        case TRIREME_LAID_UP: return {kReady, true, 1};
        case TRIREME_SAILING:
        case TRIREME_COMING_HOME:
        case TRIREME_PATROLLING:
        case TRIREME_MOVING: return {kSailing, true, 1};
        case TRIREME_LEAVING:
        case TRIREME_ABROAD: return {kShipAbroad, false, 5};
        case TRIREME_GOING_TO_REPAIR:
            return trireme_is_moored(ship) ? UnitStatus{kInRepair, false, 6} : UnitStatus{kToRepair, false, 3};
        case TRIREME_STANDING_DOWN: return {kDocking, true, 2};
        case TRIREME_STOOD_DOWN: return {kCrewAshore, true, 0};
        case TRIREME_ATTACKING: return {kAttacking, true, 4};
        case TRIREME_GOING_TO_LAY_UP: return {kToRepair, false, 3};
        default: return {};
    }
}

}  // namespace

int company_kind_icon(int company) {
    const bool own = kPlayerCompanies.holds(company);
    switch (companies[company].soldier_type) {
        case FIG_RABBLE: return own ? kRabbleIcon : kAmazonIcon;
        case FIG_HOPLITE: return own ? kHopliteIcon : kWarriorOfAresIcon;
        default: return kHorsemanIcon;
    }
}

UnitStatus company_status_text(int company) {
    return kCompanyStatuses[static_cast<int>(company_status(company, true))];
}

UnitStatus warship_status_text(int wharf) {
    const int ship = wharf_trireme(wharf);
    if (!ship) return {};
    UnitStatus status = status_by_action(ship);
    if (buildings[wharf].employees <= 0 && figures[ship].action != TRIREME_STOOD_DOWN) status.tooltip = -1;
    return status;
}

bool is_nearly_sunk(int ship) { return ship_hull_percent(ship) <= kNearlySunkPercent; }

// The hull, in percent, down to which a warship counts as sound, scratched and damaged.
constexpr int kSoundHullPercent = 100;
constexpr int kScratchedHullPercent = 75;
constexpr int kDamagedHullPercent = 50;

int warship_health_text(int ship) {
    const int hull = ship_hull_percent(ship);
    if (is_nearly_sunk(ship)) return kNearlySunk;
    return hull >= kSoundHullPercent       ? kSoundHull
           : hull >= kScratchedHullPercent ? kScratched
           : hull >= kDamagedHullPercent   ? kDamaged
                                           : kBadlyDamaged;
}

int trireme_status_text(int id) {
    enum {
        kLaunched = 36,
        kBeingRepaired,
        kGoingForRepairs,
        kHolding,
        kDockingText,
        kAshore,
        kOnPatrol,
        kOnTheAttack,
        kUnderSail,
        kShortOfRowers,
        kLaidUp,
        kWharfNeedsWorkers
    };
    const Figure& ship = figures[id];
    switch (ship.action) {
        case TRIREME_LAUNCHED: return kLaunched;
        case TRIREME_GOING_TO_REPAIR:
            if (ship.agent_for > 0 && !wharf_can_crew(id)) return kWharfNeedsWorkers;
            return ship.tile() == ship.destination() && ship.direction == MOVE_ARRIVED ? kBeingRepaired
                                                                                       : kGoingForRepairs;
        case TRIREME_HOLDING: return kHolding;
        case TRIREME_PATROLLING: return kOnPatrol;
        case TRIREME_CHASING:
        case TRIREME_HUNTING:
        case TRIREME_ATTACKING: return kOnTheAttack;
        case TRIREME_STANDING_DOWN: return kDockingText;
        case TRIREME_STOOD_DOWN: return kAshore;
        case TRIREME_MOVING: return kUnderSail;
        case TRIREME_GOING_TO_LAY_UP: return kShortOfRowers;
        case TRIREME_LAID_UP: return kLaidUp;
        default: return -1;
    }
}

int trireme_damage_band(int ship) {
    constexpr int kSoundText = 3;
    const int hull = ship_hull_percent(ship);
    return kSoundText + (hull < kSoundHullPercent) + (hull <= kScratchedHullPercent) + (hull <= kDamagedHullPercent) +
           (hull <= kNearlySunkPercent);
}

bool wharf_can_crew(int ship) {
    const Building& wharf = buildings[figures[ship].agent_for];
    return wharf.in_use() && staffing_percent(wharf) >= kLeastCrewPercent;
}

}  // namespace orvo
