#pragma once

#include <cstddef>
#include <cstdint>

namespace orvo {

constexpr int kNoPhrase = -1;
constexpr int kNoContextByte = 255;

// The phrases and values that a message's text is made from. A new one is empty. The `reason_` fields are what the
// tokens read while the reason phrase is expanded.
struct MessageContext {
    int16_t announcement_phrase = kNoPhrase;  // the body
    int16_t title_phrase = kNoPhrase;
    int16_t caption_phrase = kNoPhrase;
    int16_t city = -1;
    int16_t amount = 0;
    int16_t item = -1;
    int16_t time_allotted = 0;  // months
    int16_t time_until_attack = 0;
    int16_t reason_phrase = kNoPhrase;
    int16_t reason_city = -1;
    int16_t amount_granted = 0;
    int16_t reply_flags = 0;  // bit k offers reply button k
    int16_t reason_amount = 0;
    int16_t reason_item = -1;
    uint8_t god = kNoContextByte;
    uint8_t reason_god = kNoContextByte;
    uint8_t rival_city = kNoContextByte;  // also the monster kind
    uint8_t reason_rival_city = kNoContextByte;
    uint8_t hero_needed = kNoContextByte;
    uint8_t reserved_33 = 0;
    int16_t reserved_34 = -1;
    int16_t reserved_36 = -1;
    int16_t payment = 0;  // the bribe
    int16_t event_index = -1;
};
static_assert(sizeof(MessageContext) == 42 && offsetof(MessageContext, god) == 28);
static_assert(offsetof(MessageContext, payment) == 38);

// A context that holds only its phrases.
constexpr MessageContext phrase_context(int title, int announcement, int reason = kNoPhrase) {
    MessageContext context;
    context.title_phrase = static_cast<int16_t>(title);
    context.announcement_phrase = static_cast<int16_t>(announcement);
    context.reason_phrase = static_cast<int16_t>(reason);
    return context;
}

}  // namespace orvo
