#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The compressed stream of saved games and maps: uncoded literals and matches in a dictionary of up to 4096 bytes.
namespace platform {

std::vector<std::uint8_t> implode(std::span<const std::uint8_t> data);

// The number of bytes written; none when the stream is damaged, cut short or longer than `out`.
std::optional<std::size_t> explode(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out);

}  // namespace platform
