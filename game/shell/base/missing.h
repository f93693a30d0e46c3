#pragma once

#include <string_view>

// Keeps count of what the game asked for and the content lacks, so that a script can demand that nothing does.
namespace orvo {

enum class MissingKind { Text, Phrase, Image, Sound };

// Each distinct thing counts once, and is then named on standard error if `name_missing_content` asked for that.
void report_missing(MissingKind kind, std::string_view name);
int missing_count();
void name_missing_content(bool on);

}  // namespace orvo
