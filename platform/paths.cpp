#include "platform/paths.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <signal.h>
#include <strings.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/back_end.h"
#include "platform/code_page.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Parts = std::vector<std::string>;

std::string default_data() {
    std::error_code error;
    const fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/orvo";
    return fs::is_directory(installed, error) ? installed.string() : ORVO_DEFAULT_DATA;
}

// An empty variable counts as unset, as for ORVO_HOME.
std::string from_environment(const char* name, std::string fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::move(fallback);
}

Roots roots_from_environment() {
    return {from_environment("ORVO_HOME", default_home()), from_environment("ORVO_DATA", default_data()),
            from_environment("ORVO_DISC", "")};
}

Roots& current_roots() {
    static Roots current = roots_from_environment();
    return current;
}

std::vector<fs::path> read_roots(std::string_view path, DiscSearch disc) {
    const bool on_disc =
        disc == DiscSearch::Always || disc == DiscSearch::Only || (disc == DiscSearch::DiscKinds && is_disc_kind(path));
    std::vector<fs::path> found;
    for (const std::string* root : {&roots().home, &roots().data}) {
        if (!root->empty() && disc != DiscSearch::Only) found.emplace_back(*root);
    }
    if (on_disc && !roots().disc.empty()) found.emplace_back(roots().disc);
    return found;
}

// None for a path that could lead out of a root.
std::optional<Parts> split(std::string_view path) {
    if (path.starts_with('/') || path.starts_with('\\') || path.find('\0') != path.npos) return std::nullopt;
    Parts parts;
    while (!path.empty()) {
        const std::string_view part = path.substr(0, path.find_first_of("/\\"));
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.emplace_back(part);
        path.remove_prefix(std::min(path.size(), part.size() + 1));
    }
    return parts;
}

bool same_name(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

// The game's name of an entry on the disk. Names are written in UTF-8; older versions wrote the game's own bytes,
// and a name that is not UTF-8 is taken as such.
std::string game_name(const std::string& on_disk) { return from_utf8(on_disk).value_or(on_disk); }

// The entry of that game name in any letter case and either spelling; the UTF-8 name when there is none.
fs::path child(const fs::path& folder, const std::string& name) {
    const std::string on_disk = to_utf8(name);
    std::error_code error;
    if (fs::exists(folder / on_disk, error)) return folder / on_disk;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (same_name(game_name(entry->path().filename()), name)) return entry->path();
    }
    return folder / on_disk;
}

fs::path resolve(fs::path root, const Parts& parts) {
    for (const std::string& part : parts) root = child(root, part);
    return root;
}

std::optional<fs::path> find_of_type(std::string_view path, fs::file_type type, DiscSearch disc) {
    const auto parts = split(path);
    if (!parts) return std::nullopt;
    for (const fs::path& root : read_roots(path, disc)) {
        std::error_code error;
        fs::path place = resolve(root, *parts);
        if (fs::status(place, error).type() == type) return place;
    }
    return std::nullopt;
}

// A place under the home folder, never that folder itself.
std::optional<fs::path> home_path(std::string_view path) {
    const auto parts = split(path);
    if (!parts || parts->empty()) return std::nullopt;
    return resolve(roots().home, *parts);
}

bool write_all(int file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(written);
    }
    return ::fsync(file) == 0;
}

// Only `*` and `?` are wild; brackets are ordinary characters of a name.
std::string as_glob(std::string_view pattern) {
    if (pattern == "*.*") return "*";
    std::string glob;
    for (const char c : pattern) {
        if (c == '[') glob += '\\';
        glob += c;
    }
    return glob;
}

}  // namespace

const Roots& roots() { return current_roots(); }

void set_roots(Roots new_roots) { current_roots() = std::move(new_roots); }

bool is_disc_kind(std::string_view path) {
    constexpr std::string_view kDiscKinds[] = {".wav", ".smk", ".555"};
    return std::ranges::any_of(kDiscKinds, [path](std::string_view kind) {
        return path.size() >= kind.size() &&
               strncasecmp(path.data() + path.size() - kind.size(), kind.data(), kind.size()) == 0;
    });
}

std::optional<std::string> find_file(std::string_view path, DiscSearch disc) {
    return find_of_type(path, fs::file_type::regular, disc);
}

bool folder_exists(std::string_view path) {
    return find_of_type(path, fs::file_type::directory, DiscSearch::DiscKinds).has_value();
}

std::optional<std::size_t> file_size(std::string_view path, DiscSearch disc) {
    const auto place = find_file(path, disc);
    if (!place) return std::nullopt;
    std::error_code error;
    const std::size_t size = fs::file_size(*place, error);
    if (error) return std::nullopt;
    return size;
}

std::optional<Bytes> read_file(std::string_view path, std::size_t offset, std::size_t limit, DiscSearch disc) {
    const auto place = find_file(path, disc);
    if (!place) return std::nullopt;
    std::ifstream file(*place, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const auto size = static_cast<std::size_t>(file.tellg());
    if (offset >= size) return Bytes();
    Bytes bytes(std::min(limit, size - offset));
    file.seekg(offset);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) return std::nullopt;
    return bytes;
}

MappedFile map_file(std::string_view path, std::size_t offset, DiscSearch disc) {
    const auto place = find_file(path, disc);
    const int file = place ? ::open(place->c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (file < 0) return {};
    const auto size = static_cast<std::size_t>(std::max<off_t>(::lseek(file, 0, SEEK_END), 0));
    void* start = offset < size ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
    ::close(file);
    if (start == MAP_FAILED) return {};
    return {std::shared_ptr<void>(start, [size](void* mapped) { ::munmap(mapped, size); }),
            std::span(static_cast<const std::uint8_t*>(start), size).subspan(offset)};
}

namespace {

constexpr std::string_view kWritingPrefix = ".writing-";

// A writer that was killed leaves its temporary file behind; the next write in that folder removes it.
void remove_abandoned_temporaries(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (!name.starts_with(kWritingPrefix)) continue;
        const std::string digits = name.substr(kWritingPrefix.size());
        char* rest = nullptr;
        const long writer = std::strtol(digits.c_str(), &rest, 10);
        const bool named_by_pid = !digits.empty() && *rest == '\0' && writer > 0;
        const bool writer_gone =
            named_by_pid && writer != ::getpid() && ::kill(static_cast<pid_t>(writer), 0) != 0 && errno == ESRCH;
        if (writer_gone) fs::remove(entry->path(), error);
    }
}

}  // namespace

bool write_file(std::string_view path, std::span<const std::uint8_t> bytes) {
    const auto target = home_path(path);
    if (!target) return false;
    std::error_code error;
    fs::create_directories(target->parent_path(), error);
    remove_abandoned_temporaries(target->parent_path());
    const fs::path temporary = target->parent_path() / (std::string(kWritingPrefix) + std::to_string(::getpid()));
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) return false;
    // Flushed to the disk before the rename, so that even a power cut leaves the old file or the new one whole.
    const bool written = write_all(file, bytes) && ::fsync(file) == 0;
    if (::close(file) == 0 && written && ::rename(temporary.c_str(), target->c_str()) == 0) return true;
    fs::remove(temporary, error);
    return false;
}

bool create_folder(std::string_view path) {
    const auto place = home_path(path);
    if (!place) return false;
    std::error_code error;
    fs::create_directories(*place, error);
    return fs::is_directory(*place, error);
}

bool remove_file(std::string_view path) {
    const auto place = home_path(path);
    return place && ::unlink(place->c_str()) == 0;
}

bool remove_folder(std::string_view path) {
    const auto place = home_path(path);
    std::error_code error;
    if (!place || !fs::is_directory(*place, error)) return false;
    fs::remove_all(*place, error);
    return !error;
}

bool rename_path(std::string_view from, std::string_view to) {
    const auto source = home_path(from);
    const auto target = home_path(to);
    return source && target && ::rename(source->c_str(), target->c_str()) == 0;
}

std::vector<FolderEntry> list_folder(std::string_view pattern) {
    std::vector<FolderEntry> entries;
    auto parts = split(pattern);
    if (!parts || parts->empty()) return entries;
    const std::string glob = as_glob(parts->back());
    parts->pop_back();
    for (const fs::path& root : read_roots(pattern, DiscSearch::DiscKinds)) {
        std::error_code error;
        for (fs::directory_iterator entry(resolve(root, *parts), error), end; entry != end; entry.increment(error)) {
            const std::string name = game_name(entry->path().filename());
            if (fnmatch(glob.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) != 0) continue;
            std::error_code ignored;
            entries.push_back({name, entry->is_directory(ignored)});
        }
    }
    // The sort is stable, so of equal names the earliest root's stays.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return strcasecmp(a.name.c_str(), b.name.c_str()) < 0; });
    const auto repeats = [](const auto& a, const auto& b) { return same_name(a.name, b.name); };
    entries.erase(std::unique(entries.begin(), entries.end(), repeats), entries.end());
    return entries;
}

std::optional<std::string> find_program(std::string_view name) {
    const char* search_path = std::getenv("PATH");
    if (name.empty() || name.find('/') != name.npos || !search_path) return std::nullopt;
    std::string_view folders = search_path;
    while (true) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        // An empty entry is the current folder, which is no place to take a program from.
        if (!folder.empty()) {
            const fs::path candidate = fs::path(folder) / name;
            std::error_code error;
            if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) {
                return candidate.string();
            }
        }
        if (colon == folders.npos) return std::nullopt;
        folders.remove_prefix(colon + 1);
    }
}

}  // namespace platform
