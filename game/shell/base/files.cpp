#include "game/shell/base/files.h"

#include <algorithm>
#include <set>

#include "game/shell/base/string_utils.h"
#include "game/shell/base/text_store.h"
#include "platform/dialogs.h"

namespace orvo {
namespace {

constexpr int kDiscNeeded = 139;
constexpr int kFileNotFound = 149;

// Each place that a file may be in is tried before the player is asked for the disc.
std::optional<std::string> find_or_ask(std::string_view name) {
    static std::set<std::string> given_up;
    const std::string in_picture_folder = "555\\" + std::string(name);
    const bool is_picture = equal_ignoring_case(file_extension(name), "555");
    for (;;) {
        if (platform::find_file(name)) return std::string(name);
        if (is_picture && platform::find_file(in_picture_folder)) return in_picture_folder;
        if (given_up.contains(to_upper(name)) || !ask_for_disc(name)) break;
    }
    given_up.insert(to_upper(name));
    return std::nullopt;
}

std::size_t extension_dot(std::string_view name) { return name.find('.', name.size() - file_name_part(name).size()); }

}  // namespace

std::optional<std::string> read_text_file(std::string_view name) {
    const auto bytes = read_file(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool file_exists_with_disc_fallback(std::string_view name) { return platform::find_file(name).has_value(); }

int file_length(std::string_view name) {
    return std::min<std::size_t>(platform::file_size(name).value_or(0), INT32_MAX);
}

bool read_whole_file(std::string_view name, ByteSpan buffer) {
    const auto bytes = read_file(name, 0, buffer.size() + 1);
    if (!bytes || bytes->size() > buffer.size()) return false;
    std::ranges::copy(*bytes, buffer.begin());
    return true;
}

bool write_whole_file(std::string_view name, ConstByteSpan data) { return platform::write_file(name, data); }

bool write_text_file(std::string_view name, std::string_view text) {
    return write_whole_file(name, Bytes(text.begin(), text.end()));
}

void remove_folder_of(std::string_view folder, std::initializer_list<std::string_view> extensions) {
    const std::string prefix(folder);
    for (const std::string_view extension : extensions) {
        for (const auto& entry : platform::list_folder((prefix + "*.").append(extension)))
            remove_file(prefix + entry.name);
    }
    if (platform::list_folder(prefix + '*').empty()) remove_folder(folder);
}

int read_file_slice(std::string_view name, ByteSpan buffer, std::size_t offset) {
    const auto found = find_or_ask(name);
    const auto bytes = found ? read_file(*found, offset, buffer.size()) : std::nullopt;
    if (!bytes) return 0;
    std::ranges::copy(*bytes, buffer.begin());
    return bytes->size();
}

platform::MappedFile read_file_from_offset(std::string_view name, std::size_t offset) {
    const auto found = find_or_ask(name);
    return found ? platform::map_file(*found, offset) : platform::MappedFile();
}

bool ask_for_disc(std::string_view name) {
    const int title = name.empty() ? kDiscNeeded : kFileNotFound;
    const std::string text = substitute(text_get(TextGroup::MessageBoxes, title + 1), name);
    return platform::show_dialog(text_get(TextGroup::MessageBoxes, title), text, platform::DialogButtons::OkCancel) ==
           platform::DialogAnswer::Ok;
}

std::string_view file_name_part(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/");
    return separator == path.npos ? path : path.substr(separator + 1);
}

std::string_view file_extension(std::string_view name) {
    const std::size_t dot = extension_dot(name);
    return dot == name.npos ? std::string_view() : name.substr(dot + 1);
}

std::string strip_file_extension(std::string_view name) { return std::string(name.substr(0, extension_dot(name))); }

std::string replace_file_extension(std::string_view name, std::string_view extension) {
    return strip_file_extension(name).append(".").append(extension);
}

std::string append_file_extension(std::string_view name, std::string_view extension) {
    return extension_dot(name) == name.npos ? replace_file_extension(name, extension) : std::string(name);
}

}  // namespace orvo
