#pragma once

#include "content/pack/files.h"

// Each reads one folder of sources (see content/README.md) and writes the game's files into `output`.
namespace content {

void pack_texts(const Path& sources, const Path& output);
void pack_messages(const Path& sources, const Path& output);
void pack_models(const Path& sources, const Path& output);

}  // namespace content
