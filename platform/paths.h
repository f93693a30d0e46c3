#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Files are named by game paths such as `Save\bob\x.sav`: either separator, any letter case, and never a way out of
// the roots. Writing happens under the home folder; reading and listing look there first, then in the data, and then,
// for the sounds, movies and ".555" pictures that a small installation leaves there, on the disc.
namespace platform {

using Bytes = std::vector<std::uint8_t>;

struct Roots {
    std::string home;
    std::string data;
    std::string disc;  // empty for none
};

// From ORVO_HOME, ORVO_DATA and ORVO_DISC, or the defaults.
const Roots& roots();
void set_roots(Roots new_roots);

// Whether a read may look on the disc after the installation.
enum class DiscSearch {
    DiscKinds,  // only for a name ending in ".wav", ".smk" or ".555"
    Never,
    Always,
    Only,  // the disc alone
};

// True for the kinds of file that may lie on the disc alone.
bool is_disc_kind(std::string_view path);

// The machine's own name for an existing file.
std::optional<std::string> find_file(std::string_view path, DiscSearch disc = DiscSearch::DiscKinds);
bool folder_exists(std::string_view path);
std::optional<std::size_t> file_size(std::string_view path, DiscSearch disc = DiscSearch::DiscKinds);

// Up to `limit` bytes from `offset` on.
std::optional<Bytes> read_file(std::string_view path, std::size_t offset = 0, std::size_t limit = SIZE_MAX,
                               DiscSearch disc = DiscSearch::DiscKinds);

// A file's bytes from some offset on, of which the system reads only those that are looked at.
struct MappedFile {
    std::shared_ptr<const void> mapping;
    std::span<const std::uint8_t> bytes;
};
// Without bytes when the file cannot be read.
MappedFile map_file(std::string_view path, std::size_t offset, DiscSearch disc = DiscSearch::DiscKinds);

// Creates the missing folders. An older file stays whole unless all of the new one was written.
bool write_file(std::string_view path, std::span<const std::uint8_t> bytes);

// These act under the home folder only.
bool create_folder(std::string_view path);
bool remove_file(std::string_view path);
bool remove_folder(std::string_view path);  // with all that it holds
bool rename_path(std::string_view from, std::string_view to);

struct FolderEntry {
    std::string name;
    bool is_folder = false;
};

// The entries of all roots that match a path whose last part may hold `*` and `?`, each name once, sorted.
std::vector<FolderEntry> list_folder(std::string_view pattern);

// The machine's path of a program in one of the folders of the PATH, the first that holds it.
std::optional<std::string> find_program(std::string_view name);

}  // namespace platform
