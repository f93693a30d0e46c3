#pragma once

#include "game/scenario/events/event.h"

namespace orvo {

// The members of each family of phrases, as offsets from its title.

enum NoticePhrase { NOTICE_TEXT = 1, NOTICE_NO_REASON = 2 };
constexpr int kNoticeBlock = 6;  // with its condensed copies

enum CausePhrase { CAUSE_TEXT = 1, CAUSE_REASON = 2, CAUSE_NO_REASON = 3 };
constexpr int kCauseBlock = 8;

enum ForetoldPhrase { FORETOLD_ORACLE = 1, FORETOLD_TEXT = 2, FORETOLD_NO_REASON = 3 };

enum RequestPhrase {
    ASKING_ORACLE = 1,
    ASKING_TEXT = 2,
    ASKING_REMINDER = 3,
    ASKING_OVERDUE = 4,
    ASKING_WARNING = 5,
    ASKING_FIRST_REASON = 6,  // then one for each RequestOutcome but the last
    ASKING_NO_REASON = 10,
};

enum OfferPhrase {
    OFFERING_GOODS = 1,
    OFFERING_CASH = 2,
    OFFERING_PARTIAL_SPACE = 3,
    OFFERING_NO_SPACE = 4,
    OFFERING_LAST_CHANCE = 5,
    OFFERING_FORFEITED = 6,
    OFFERING_ACCEPTED = 7,
    OFFERING_REFUSED = 10,
    OFFERING_ACCEPTED_REASON = 11,
    OFFERING_FORFEITED_REASON = 12,
    OFFERING_REFUSED_REASON = 13,
    OFFERING_NO_REASON = 14,
};

// In the order of the phrases that tell of them.
enum RequestOutcome { OUTCOME_EARLY, OUTCOME_IN_TIME, OUTCOME_LATE, OUTCOME_NEVER, OUTCOME_ARMY_LOST };

// The title of a request for goods or money, in the voice of the city that asks, or of a tribute demand.
int request_title_phrase(const ScenarioEvent& event);
// The reason that this outcome of the event gives for what follows.
int outcome_reason_phrase(const ScenarioEvent& event, RequestOutcome outcome);

}  // namespace orvo
