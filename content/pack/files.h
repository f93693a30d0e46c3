#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What all the content programs share: reading sources and writing the game's files.
namespace content {

using Path = std::filesystem::path;

// A fault in the content's sources; the program names it and fails.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string read_file(const Path& path);

// Creates the missing folders, and replaces the file in one step.
void write_file(const Path& path, std::string_view bytes);

// The files of a folder that have this extension, by name.
std::vector<Path> files_in(const Path& folder, std::string_view extension);

// The lines of a UTF-8 source in the game's code page, without comment lines and without blanks at their ends.
std::vector<std::string> source_lines(const Path& path);

std::string_view trimmed(std::string_view text);

// Little-endian fields at fixed places of a file image.
void put16(std::string& bytes, std::size_t offset, int value);
void put32(std::string& bytes, std::size_t offset, std::int64_t value);

}  // namespace content
