#include <algorithm>

#include "game/scenario/messages/advice.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/frame_clock.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/text_store.h"

namespace orvo {

std::array<PopupSlot, kPopupSlots> popup_slots;
bool popup_showing;
AdviceState advice_state;
Slots<char, 200> prepared_advice_text;

namespace {

constexpr int kExpandedTextSize = 500;
constexpr std::size_t kLongestPopupText = 100;

std::string_view source_text(int text_id, int index) {
    if (text_id == ADVICE_FIGHT_MESSAGE) return text_get(TextGroup::Fights, index);
    if (text_id != ADVICE_PREPARED_TEXT) return text_get(TextGroup::Advice, text_id);
    return {prepared_advice_text.begin(), std::ranges::find(prepared_advice_text, '\0')};
}

}  // namespace

void show_popup_message(int text_id, int index) {
    if (!settings.popup_messages_on || current_screen == ScreenId::MainMenu) return;
    if (editor_active && text_id == ADVICE_NEEDS_CLEAR_LAND) return;
    const auto slot = std::ranges::find(popup_slots, false, &PopupSlot::used);
    if (slot == popup_slots.end()) return;

    slot->used = popup_showing = true;
    slot->text_id = text_id;
    slot->text = substitute_text_tokens(source_text(text_id, index), kExpandedTextSize).substr(0, kLongestPopupText);
    slot->shown_at = frame_time;
    slot->life_ms = kPopupLifeMs;
    slot->opening = 0;
}

void show_popup_text(std::string_view text, uint32_t life_ms) {
    prepared_advice_text.fill('\0');
    text.copy(prepared_advice_text.data(), prepared_advice_text.size() - 1);
    const auto free_before = std::ranges::find(popup_slots, false, &PopupSlot::used);
    show_popup_message(ADVICE_PREPARED_TEXT);
    if (free_before != popup_slots.end() && free_before->used) free_before->life_ms = life_ms;
}

void layout_popup_messages() {
    for (PopupSlot& slot : popup_slots) slot.used = false;
}

void countdown_message_cooldowns() {
    for (int32_t& months : advice_state.cooldowns) {
        if (months > 0) --months;
    }
}

}  // namespace orvo
