#pragma once

#include <cstdint>

#include "game/shell/base/slots.h"

namespace orvo {

constexpr int kMaxSelectedCompanies = 20;

// The companies that the player commands just now, in the order of their selection. The first is the current one.
struct CompanySelection {
    Slots<std::int32_t, kMaxSelectedCompanies + 1> ids{};  // ends with 0
    int count = 0;

    const std::int32_t* begin() const { return ids.begin(); }
    const std::int32_t* end() const { return ids.begin() + count; }
    int current() const { return ids[0]; }
};

extern CompanySelection selected_companies;

void company_selection_add(int company);
void company_selection_remove(int company);
void company_selection_clear();

struct SelectionSplit {
    int in_field = 0;
    int in_fort = 0;
};

// Counts only those that take orders.
SelectionSplit count_selected_companies();

// How many of the three kinds of soldier the selection holds.
int selected_kind_count();

enum class CompanyStatus { Marching, Fighting, InField, InFort, Routed, Returning, Abroad };

// Only the advisor's lists tell a company abroad from the others.
CompanyStatus company_status(int company, bool tell_abroad = false);

}  // namespace orvo
