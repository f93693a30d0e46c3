#pragma once

#include <string_view>

namespace platform {

enum class DialogButtons { Ok, OkCancel, YesNo };
enum class DialogAnswer { Ok, Cancel, Yes, No };

// A box of the desktop's own, for when the game cannot draw one. Closing it counts as Cancel or No.
DialogAnswer show_dialog(std::string_view title, std::string_view text, DialogButtons buttons);

// Hands a document, named by its game path, to the desktop's viewer for it.
bool open_document(std::string_view path);

}  // namespace platform
