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

using platform::DiscSearch;

// A name is asked for once: after Cancel that file is given up for the rest of the run.
bool ask_once_for_disc(std::string_view name) {
    static std::set<std::string> given_up;
    if (given_up.contains(to_upper(name))) return false;
    if (ask_for_disc(name)) return true;
    given_up.insert(to_upper(name));
    return false;
}

// Where a slice of a file may be, in the order tried: the installation, its folder of ".555" pictures, the disc.
struct SlicePlace {
    bool in_picture_folder;
    DiscSearch disc;
};
constexpr SlicePlace kSlicePlaces[] = {
    {false, DiscSearch::Never}, {true, DiscSearch::Never}, {false, DiscSearch::Only}, {true, DiscSearch::Only}};

std::size_t extension_dot(std::string_view name) { return name.find('.', name.size() - file_name_part(name).size()); }

}  // namespace

std::optional<std::string> read_text_file(std::string_view name) {
    const auto bytes = read_file(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool file_exists_with_disc_fallback(std::string_view name) { return platform::find_file(name).has_value(); }

int file_length(std::string_view name) {
    return std::min<std::size_t>(platform::file_size(name, DiscSearch::Never).value_or(0), INT32_MAX);
}

bool read_whole_file(std::string_view name, ByteSpan buffer) {
    const auto bytes = read_file(name, 0, buffer.size() + 1, DiscSearch::Never);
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
    const std::string in_picture_folder = "555\\" + std::string(name);
    const bool is_picture = equal_ignoring_case(file_extension(name), "555");
    for (;;) {
        // A place whose file yields nothing, such as an empty file or an offset at its end, hands on to the next.
        bool found = false;
        for (const auto [picture_folder, disc] : kSlicePlaces) {
            if (picture_folder && !is_picture) continue;
            const auto bytes = read_file(picture_folder ? in_picture_folder : name, offset, buffer.size(), disc);
            found = found || bytes.has_value();
            if (!bytes || bytes->empty()) continue;
            std::ranges::copy(*bytes, buffer.begin());
            return static_cast<int>(bytes->size());
        }
        if (found || !ask_once_for_disc(name)) return 0;
    }
}

platform::MappedFile read_file_from_offset(std::string_view name, std::size_t offset) {
    for (;;) {
        if (platform::find_file(name, DiscSearch::Always)) return platform::map_file(name, offset, DiscSearch::Always);
        if (!ask_once_for_disc(name)) return {};
    }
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
