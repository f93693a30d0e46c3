#include "game/myth/army/company_selection.h"

#include <algorithm>

#include "game/figures/military/soldier_actions.h"
#include "game/myth/army/company_members.h"

namespace orvo {

CompanySelection selected_companies;

void company_selection_add(int company) {
    CompanySelection& selection = selected_companies;
    if (selection.count >= kMaxSelectedCompanies) return;
    if (std::ranges::find(selection, company) == selection.end()) selection.ids[selection.count++] = company;
    companies[company].selected = 1;
}

void company_selection_remove(int company) {
    CompanySelection& selection = selected_companies;
    std::int32_t* const first = selection.ids.begin();
    selection.count = static_cast<int>(std::remove(first, first + selection.count, company) - first);
    selection.ids[selection.count] = 0;
    companies[company].selected = 0;
}

void company_selection_clear() {
    selected_companies = {};
    for (Company& company : companies) company.selected = 0;
}

SelectionSplit count_selected_companies() {
    SelectionSplit split;
    for (const int id : selected_companies) {
        if (company_is_commandable(id)) ++(companies[id].in_field ? split.in_field : split.in_fort);
    }
    return split;
}

int selected_kind_count() {
    bool rabble = false;
    bool hoplites = false;
    bool others = false;
    for (const int id : selected_companies) {
        const int type = companies[id].soldier_type;
        (type == FIG_RABBLE ? rabble : type == FIG_HOPLITE ? hoplites : others) = true;
    }
    return rabble + hoplites + others;
}

CompanyStatus company_status(int id, bool tell_abroad) {
    const Company& company = companies[id];
    const auto is_returning = [](const Figure& soldier) {
        return soldier.is_alive() && soldier.action == SOLDIER_GOING_TO_FORT;
    };
    if (!company.commandable) return CompanyStatus::Routed;
    if (tell_abroad && company.is_lent()) return CompanyStatus::Abroad;
    if (find_member(company, is_returning)) return CompanyStatus::Returning;
    if (company_in_combat(id)) return CompanyStatus::Fighting;
    if (company_has_marching_member(id)) return CompanyStatus::Marching;
    return company.in_field ? CompanyStatus::InField : CompanyStatus::InFort;
}

}  // namespace orvo
