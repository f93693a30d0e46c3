#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "game/shell/base/text_groups.h"

namespace orvo {

// A value that the player sets in steps, each with a name.
struct LevelPicker {
    std::span<const int> levels;
    TextGroup text_group;
    std::int32_t* value;
};

extern const LevelPicker wage_picker;
extern const LevelPicker tax_picker;

// The level nearest to the picker's value, the lower of two equally near; -1 when it has no levels.
int picker_level_index(const LevelPicker& picker);
std::string_view picker_level_text(const LevelPicker& picker);
void picker_raise(const LevelPicker& picker);
void picker_lower(const LevelPicker& picker);

void finance_collect_taxes();
void finance_project_taxes();
void finance_pay_wages();
void finance_project_wages();
void finance_yearly_totals();
// Pays for construction, which is free in the editor.
void finance_spend_construction(int amount);
// Moves this year's accounts to last year's.
void finance_year_roll();

void debt_counters_clear();
void debt_warning_check();
void houses_decay_tax_coverage();

}  // namespace orvo
