#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/scenario/messages/advice_texts.h"
#include "game/shell/base/slots.h"

// Advice floats in up to five bars at the top of the city view, for 15 seconds each.

namespace orvo {

constexpr int kPopupSlots = 5;
// How long a pop-up stays unless its caller asks for less.
constexpr uint32_t kPopupLifeMs = 15000;

struct PopupSlot {
    bool used = false;
    int text_id = 0;
    int opening = 0;        // drives the bar's opening animation
    uint32_t shown_at = 0;  // frame time in milliseconds
    uint32_t life_ms = kPopupLifeMs;
    std::string text;
};

extern std::array<PopupSlot, kPopupSlots> popup_slots;

// Set by every pop-up and cleared at the start of every placement, so that one placement does not pile up advice.
extern bool popup_showing;

// Saved with the game, as three blocks.
struct AdviceState {
    Slots<uint8_t, 10> flags;  // which population milestones have been announced
    Slots<int32_t, 20> counters;
    Slots<int32_t, 20> cooldowns;  // months
};

extern AdviceState advice_state;

// The text that ADVICE_PREPARED_TEXT shows; saved.
extern Slots<char, 200> prepared_advice_text;

// Shows an AdviceText. `index` is the entry of the fight messages that ADVICE_FIGHT_MESSAGE shows.
void show_popup_message(int text_id, int index = 0);

// Shows a text of the caller's own, for `life_ms` milliseconds.
void show_popup_text(std::string_view text, uint32_t life_ms = kPopupLifeMs);

// Drops all pop-ups, when the screen that they were meant for goes.
void layout_popup_messages();

// At each month's end.
void countdown_message_cooldowns();

// After a building of the type has been placed with its first corner at (x, y): all the advice that applies to it.
void advise_on_construction(int type, int x, int y, int size);

// Before a monument is placed: false, with advice, when the city lacks its marble or its timber.
bool advise_monument_materials(int type);

// These take the type just placed, or 0 (BUILD_NOTHING) when the city's own steps call them.
void advise_on_placed_building_type(int type);  // workers are short
void advise_on_large_city_a(int type);          // many are out of work
void advise_on_large_city_b(int type);          // food is short
void advise_house_supply(int type);             // more houses than the city can feed

// Why people do not come, or leave. With `only_causes` it says nothing when all is well.
void advise_on_city_needs(bool only_causes);

// Days 0 and 8: the city's popularity has passed a multiple of ten.
void advise_rating_change();

// Daily: the city's hygiene has passed a multiple of ten, upwards with `rising`.
void advise_sentiment_change(bool rising);

// Day 3: the unrest in the city's houses, given the class that it had before.
void advise_city_event(int previous_class);

// Day 6: a hero's requirements are all met.
void advise_hero_ready();

}  // namespace orvo
