#pragma once

#include "game/scenario/messages/message_context.h"

namespace orvo {

// The phrases of a family have consecutive ids, so code picks a member by its offset from the first.
enum PhraseId : int {
#define PHRASE(name) PHRASE_##name,
#define CONDENSED(name) PHRASE_CONDENSED_##name,
#include "game/scenario/phrases/phrase_list.def"
#undef PHRASE
#undef CONDENSED
    kPhraseCount
};

static_assert(kPhraseCount == 3477);
static_assert(PHRASE_invasion_title == 722);
static_assert(PHRASE_orvo_unleashes_monster_title == 1620);
static_assert(PHRASE_achilles_hall_available_title == 2554);
static_assert(PHRASE_lose_title == 2960);
static_assert(PHRASE_landslide_title == 3193);

}  // namespace orvo
