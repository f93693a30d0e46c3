#pragma once

#include "game/scenario/messages/message_context.h"
#include "game/shell/base/slots.h"

namespace orvo {

// The rows of the message type table whose texts come from a MessageContext.
enum MessageType : int16_t {
    MESSAGE_NONE = 0,
    MESSAGE_DESTRUCTION = 220,  // fires and collapses
    MESSAGE_INVASION_LANDED = 221,
    MESSAGE_AT_PLACE = 222,  // with a map position
    MESSAGE_REQUEST = 223,
    MESSAGE_GENERAL = 224,
    MESSAGE_OFFER = 225,
    MESSAGE_TRADE_CHANGE = 226,
    MESSAGE_PRICE_CHANGE = 227,
    MESSAGE_PLAGUE = 228,
    MESSAGE_THEFT = 251,  // found only in old saved games; its value is the sum lost
};

// The `kind` of a message type: what its window shows beside the text.
enum MessageKind : int16_t {
    MESSAGE_KIND_PLAIN,
    MESSAGE_KIND_ALERT,  // with a location
    MESSAGE_KIND_REQUEST,
    MESSAGE_KIND_CITY_STATUS,
    MESSAGE_KIND_STICKY,  // stays when the read messages are deleted
    MESSAGE_KIND_GOOD,
    MESSAGE_KIND_NUMBER,
    MESSAGE_KIND_BUILDING,
    MESSAGE_KIND_LOCATION_LIST,
};

constexpr int kNoAlert = -1;
constexpr int kMaxCityMessages = 1000;

struct CityMessage {
    int32_t value;     // an event, an army or a number, by type
    int32_t location;  // a tile index, 0 = none
    int16_t year;
    int16_t type;  // 0 = a free entry
    int16_t sequence;
    uint8_t read;
    uint8_t month;
    MessageContext context;
    uint8_t reserved_58[2];
};
static_assert(sizeof(CityMessage) == 60 && offsetof(CityMessage, context) == 16);

struct CityMessageLog {
    // Saved.
    Slots<CityMessage, kMaxCityMessages> entries{};  // used entries first, the newest at 0
    int32_t sequence_counter = 0;
    int32_t count = 0;
    int32_t newest = -1;

    int selected = 0;           // the entry that the message window shows and the text tokens read
    bool open_at_once = false;  // set just before a post to have the message opened
    bool alert_flag = false;    // a message of an alarming kind has been posted
};

extern CityMessageLog message_log;

enum class MessageDisplay { LogOnly, Summary, Full };

// The one way to tell the player something. `context` may be null; `alert_kind` also records the location for the
// side panel's alert buttons.
void post_city_message(int type, int value, int location, const MessageContext* context, int alert_kind = kNoAlert);
// The same with a context: the message waits in the log, and in the ticker, until the player opens it.
inline void post_city_message(int type, int value, int location, const MessageContext& context,
                              int alert_kind = kNoAlert) {
    post_city_message(type, value, location, &context, alert_kind);
}

// Posts a message and opens it, as soon as a city screen shows.
void post_urgent_message(int type, int value, int location, const MessageContext& context, int alert_kind = kNoAlert);

// How the player wants such a message shown. When that is not in full, a question in it is settled without the player
// and its reply buttons are cleared.
MessageDisplay message_display_mode(MessageContext* context);
// The same answer, with nothing settled: a vital question still waiting for its answer is shown in full.
MessageDisplay message_display_of(const MessageContext& context);

// Empties the log.
void clear_city_messages();

// Empties the log and forgets which advice has been given.
void reset_city_messages();

// Sorts and recounts the log; the selection stays on its message.
void sort_city_messages();

// Frees entry 0 by moving the others down; false when the log is full.
bool make_room_for_message();

// Once a frame: opens the next message that was posted while no city screen showed.
void open_queued_messages();

// Those that wait stay in the log, unread.
void drop_queued_messages();

void open_logged_message(int index);
void delete_message(int index);
void delete_read_messages();

// The present number of a message type from a saved game older than version 216.
int renumber_message_type(int type);

// Renumbers the whole log after such a game is loaded.
void renumber_old_messages();

}  // namespace orvo
