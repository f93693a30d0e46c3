#pragma once

namespace orvo {

// The phrases' names as the phrase file spells them, by id.
inline constexpr const char* kPhraseNames[] = {
#define PHRASE(name) "PHRASE_" #name,
#define CONDENSED(name) "PHRASE_CONDENSED_" #name,
#include "game/scenario/phrases/phrase_list.def"
#undef PHRASE
#undef CONDENSED
};

}  // namespace orvo
