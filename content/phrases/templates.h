#pragma once

#include <map>
#include <string>

#include "content/pack/files.h"

namespace content {

struct Phrase {
    std::string full;
    std::string condensed;  // the full text again when the source gives none
    int category = 0;
};

// By name, without "PHRASE_".
using Phrases = std::map<std::string, Phrase>;

// Expands the *.phrases files of a folder, in the order of their names. content/README.md describes them.
Phrases expand_phrase_sources(const Path& folder);

}  // namespace content
