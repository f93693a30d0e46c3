#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "game/shell/base/byte_io.h"
#include "platform/paths.h"

// Names are game paths (see platform/paths.h). Reads look on the disc for the kinds of file that may lie there alone,
// except where said otherwise.
namespace orvo {

using platform::create_folder;
using platform::folder_exists;
using platform::read_file;  // the whole file as bytes, or none
using platform::remove_file;
using platform::remove_folder;
using platform::rename_path;

std::optional<std::string> read_text_file(std::string_view name);

bool file_exists_with_disc_fallback(std::string_view name);
int file_length(std::string_view name);  // 0 when the file does not open; not looked for on the disc

// Fails when the file is larger than the buffer. Not looked for on the disc.
bool read_whole_file(std::string_view name, ByteSpan buffer);
bool write_whole_file(std::string_view name, ConstByteSpan data);
bool write_text_file(std::string_view name, std::string_view text);

// Removes the files of these kinds from a folder, named with its closing backslash, and then the folder if it is empty.
void remove_folder_of(std::string_view folder, std::initializer_list<std::string_view> extensions);

// These look on the disc whatever the kind, and ask for it when the file is nowhere, until the player cancels for
// that file.
int read_file_slice(std::string_view name, ByteSpan buffer, std::size_t offset);  // bytes read; also tries "555\"
platform::MappedFile read_file_from_offset(std::string_view name, std::size_t offset);

// True for OK. An empty name asks for the disc as such.
bool ask_for_disc(std::string_view name);

// An extension is what follows the first "." of a path's last part.
std::string_view file_name_part(std::string_view path);
std::string_view file_extension(std::string_view name);
std::string strip_file_extension(std::string_view name);
std::string replace_file_extension(std::string_view name, std::string_view extension);
// Adds the extension to a name that has none.
std::string append_file_extension(std::string_view name, std::string_view extension);

}  // namespace orvo
