#include "game/scenario/messages/message_log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "game/economy/calendar.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/messages/advice.h"
#include "game/scenario/phrases/phrase_store.h"
#include "game/shell/base/hooks/alerts.h"
#include "game/shell/base/hooks/panels.h"
#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/hooks/windows.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/text_store.h"

namespace orvo {

CityMessageLog message_log;

namespace {

constexpr std::size_t kOpenQueueLength = 20;
constexpr int kFramesBetweenOpenings = 5;
constexpr int kAlwaysFullCategory = 19;

// Groups of a context's reply buttons.
constexpr int kOfferReplies = 0b111;
constexpr int kLastOfferReply = 0b100;
constexpr int kVitalReplies = 0b111100;
constexpr int kAllReplies = 0b111111111;

// The sequence numbers of the messages that wait for a city screen. A free slot holds a number that no message has,
// so that every message can wait, the first after a reset (0) and those after the numbers wrap (negative) too.
constexpr int kFreeSlot = INT16_MIN - 1;
std::array<int, kOpenQueueLength> open_queue = [] {
    std::array<int, kOpenQueueLength> empty;
    empty.fill(kFreeSlot);
    return empty;
}();
int open_delay;

void queue_for_opening(int16_t sequence) {
    const auto free = std::ranges::find(open_queue, kFreeSlot);
    if (free != open_queue.end()) *free = sequence;
}

bool is_used(const CityMessage& message) { return message.type != MESSAGE_NONE; }
int kind_of(const CityMessage& message) { return message_text_entry(message.type).kind; }

// How many messages were posted after this one; unlike the sequence number, this does not wrap in a long game.
uint16_t age_of(const CityMessage& message) {
    return static_cast<uint16_t>(static_cast<uint32_t>(message_log.sequence_counter) - 1 - message.sequence);
}

// -1 when no message has the number.
int index_of_sequence(int sequence) {
    for (int index = 0; index < kMaxCityMessages; ++index) {
        const CityMessage& message = message_log.entries[index];
        if (is_used(message) && message.sequence == sequence) return index;
    }
    return -1;
}

MessageDisplay chosen_display(const MessageContext& context) {
    if (context.title_phrase < 0 || !phrase_categories.of_phrase.holds(context.announcement_phrase)) {
        return MessageDisplay::Full;
    }
    const int category = phrase_categories.of_phrase[context.announcement_phrase];
    if (category >= kAlwaysFullCategory) return MessageDisplay::Full;
    return std::min(static_cast<MessageDisplay>(settings.message_category_modes[category]), MessageDisplay::Full);
}

// An offer that the player does not see is put off twice, and then lost.
void let_offer_pass(ScenarioEvent& event) {
    if (event.state == OFFER_MADE || event.state == OFFER_MADE_AGAIN) {
        event.state = event.state == OFFER_MADE ? OFFER_POSTPONED : OFFER_POSTPONED_AGAIN;
        event.countdown = 1;
    } else {
        event.state = OFFER_FORFEITED;
    }
}

void show_message(int index) {
    CityMessage& message = message_log.entries[index];
    message_log.selected = index;
    message.read = 1;
    open_message_window(message.type, false, message.context.announcement_phrase >= 0);
}

// The window reads `open_at_once` to know that it may speak the message.
void open_unasked(int index) {
    open_delay = kFramesBetweenOpenings;
    reset_tooltip_timer();
    message_log.open_at_once = true;
    show_message(index);
    message_log.open_at_once = false;
    buttons_dirty = true;
}

CityMessage& store_message(int type, int value, int location, const MessageContext& context) {
    CityMessage& message = message_log.entries[0] = CityMessage{};
    message.type = type;
    message.value = value;
    message.location = location;
    message.year = calendar.year;
    message.month = calendar.month;
    message.sequence = static_cast<int16_t>(message_log.sequence_counter);
    message.context = context;
    message_log.sequence_counter = static_cast<int32_t>(static_cast<uint32_t>(message_log.sequence_counter) + 1);
    message_log.count = std::clamp(message_log.count, 0, kMaxCityMessages - 1) + 1;
    message_log.newest = 0;
    return message;
}

}  // namespace

MessageDisplay message_display_of(const MessageContext& context) {
    const MessageDisplay display = chosen_display(context);
    if (display == MessageDisplay::Full) return display;
    const ScenarioEvent* event = get_message_event(context);
    if (event == nullptr) return display;
    const bool tribute = event->kind == EVENT_TRIBUTE_PAID;
    return (context.reply_flags & kVitalReplies) && !tribute ? MessageDisplay::Full : display;
}

MessageDisplay message_display_mode(MessageContext* context) {
    const MessageDisplay display = context != nullptr ? message_display_of(*context) : MessageDisplay::Full;
    if (display == MessageDisplay::Full) return display;

    // A message the player is not shown offers no replies, whether or not it puts off a question. A tribute that
    // is not asked about is taken by its poster.
    const int replies = context->reply_flags;
    ScenarioEvent* event = get_message_event(*context);
    const bool tribute = event != nullptr && event->kind == EVENT_TRIBUTE_PAID;
    if (event != nullptr && (replies & kOfferReplies) && !(tribute && (replies & kLastOfferReply))) {
        let_offer_pass(*event);
    }
    context->reply_flags &= ~kAllReplies;
    return display;
}

void post_city_message(int type, int value, int location, const MessageContext* given, int alert_kind) {
    MessageContext context = given != nullptr ? *given : MessageContext{};
    const MessageDisplay display = message_display_mode(&context);
    const bool open = std::exchange(message_log.open_at_once, false) && display == MessageDisplay::Full;
    if (alert_kind != kNoAlert) add_alert_location(alert_kind, location);
    if (!make_room_for_message()) return;

    const CityMessage& message = store_message(type, value, location, context);
    play_ui_effect(UiEffect::Message);
    init_message_list_panel();
    buttons_dirty = true;
    if (kind_of(message) == MESSAGE_KIND_ALERT || kind_of(message) == MESSAGE_KIND_BUILDING) {
        message_log.alert_flag = true;
        request_redraw();
    }
    if (display == MessageDisplay::Summary && current_screen == ScreenId::City &&
        map_message_to_phrase(message.context.announcement_phrase) != kNoPhrase) {
        request_redraw();  // for the ticker's new summary
    }

    if (!open) return;
    if (is_city_screen(current_screen)) {
        open_unasked(message_log.newest);
    } else {
        queue_for_opening(message.sequence);
    }
}

void post_urgent_message(int type, int value, int location, const MessageContext& context, int alert_kind) {
    message_log.open_at_once = true;
    post_city_message(type, value, location, &context, alert_kind);
}

bool make_room_for_message() {
    auto& entries = message_log.entries;
    CityMessage* free = std::find_if_not(entries.begin(), entries.end(), is_used);
    if (free == entries.end()) return false;
    if (free == entries.begin()) return true;
    if (message_log.selected >= 0 && message_log.selected <= free - entries.begin()) ++message_log.selected;
    std::rotate(entries.begin(), free, free + 1);
    return true;
}

void sort_city_messages() {
    auto& entries = message_log.entries;
    const int selected_sequence = entries[message_log.selected].sequence;
    CityMessage* end = std::stable_partition(entries.begin(), entries.end(), is_used);
    std::ranges::stable_sort(entries.begin(), end, {}, age_of);
    message_log.count = static_cast<int>(end - entries.begin());
    if (const int index = index_of_sequence(selected_sequence); index >= 0 && message_log.selected >= 0) {
        message_log.selected = index;
    }
    init_message_list_panel();
}

void open_queued_messages() {
    if (!is_city_screen(current_screen)) return;
    if (open_delay > 0) {
        --open_delay;
        return;
    }
    const auto waiting = std::ranges::find_if(open_queue, [](int sequence) { return sequence != kFreeSlot; });
    if (waiting == open_queue.end()) return;
    const int index = index_of_sequence(std::exchange(*waiting, kFreeSlot));
    if (index >= 0) open_unasked(index);
}

void drop_queued_messages() { open_queue.fill(kFreeSlot); }

void open_logged_message(int index) {
    message_log.newest = message_log.selected = index;
    if (index >= 0 && index < message_log.count) show_message(index);
}

void delete_message(int index) {
    message_log.entries[index].type = MESSAGE_NONE;
    sort_city_messages();
}

void delete_read_messages() {
    for (CityMessage& message : message_log.entries) {
        if (message.read && kind_of(message) != MESSAGE_KIND_STICKY) message.type = MESSAGE_NONE;
    }
    sort_city_messages();
}

void clear_city_messages() {
    for (CityMessage& message : message_log.entries) {
        message.type = MESSAGE_NONE;
        message.context.announcement_phrase = kNoPhrase;
    }
    message_log.sequence_counter = message_log.count = message_log.selected = 0;
    message_log.newest = -1;
    open_queue.fill(kFreeSlot);
    open_delay = 0;
    init_message_list_panel();
}

void reset_city_messages() {
    clear_city_messages();
    advice_state = {};
    message_log.alert_flag = message_log.open_at_once = false;
}

int renumber_message_type(int type) {
    constexpr int kOldTypes[] = {111, 123, 124, 130, 131, 132, 273, 277};  // now numbered on from MESSAGE_DESTRUCTION
    const int* old = std::ranges::find(kOldTypes, type);
    return old != std::end(kOldTypes) ? MESSAGE_DESTRUCTION + static_cast<int>(old - kOldTypes) : type;
}

void renumber_old_messages() {
    for (CityMessage& message : message_log.entries) {
        if (!is_used(message)) return;
        message.type = renumber_message_type(message.type);
    }
}

}  // namespace orvo
