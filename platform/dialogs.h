#pragma once

#include <string_view>

namespace platform {

enum class DialogButtons { Ok, OkCancel, YesNo };
enum class DialogAnswer { Ok, Cancel, Yes, No };

constexpr DialogAnswer answer_of_closing(DialogButtons buttons) {
    if (buttons == DialogButtons::Ok) return DialogAnswer::Ok;
    return buttons == DialogButtons::YesNo ? DialogAnswer::No : DialogAnswer::Cancel;
}

// A box of the desktop's own, for when the game cannot draw one.
DialogAnswer show_dialog(std::string_view title, std::string_view text, DialogButtons buttons);

// Hands a document, named by its game path, to the desktop's viewer for it.
bool open_document(std::string_view path);

}  // namespace platform
