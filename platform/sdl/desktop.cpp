// The services of the desktop around the window: its folders, its boxes, and other copies of the program.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/back_end.h"
#include "platform/code_page.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/sdl/sdl_state.h"
#include "platform/single_instance.h"

namespace platform {
namespace {

// A pipe in the home folder. The running copy holds a lock on it, and a later copy knocks by writing to it.
int instance_pipe = -1;

std::vector<SDL_MessageBoxButtonData> buttons_of(DialogButtons buttons) {
    const auto button = [](Uint32 key, DialogAnswer answer, const char* label) {
        return SDL_MessageBoxButtonData{key, static_cast<int>(answer), label};
    };
    constexpr Uint32 kReturn = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    constexpr Uint32 kEscape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    if (buttons == DialogButtons::Ok) return {button(kReturn | kEscape, DialogAnswer::Ok, "OK")};
    if (buttons == DialogButtons::YesNo) {
        return {button(kReturn, DialogAnswer::Yes, "Yes"), button(kEscape, DialogAnswer::No, "No")};
    }
    return {button(kReturn, DialogAnswer::Ok, "OK"), button(kEscape, DialogAnswer::Cancel, "Cancel")};
}

std::string file_url(const std::string& path) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '.') {
            url += c;
        } else {
            url += {'%', kDigits[c >> 4], kDigits[c & 0xF]};
        }
    }
    return url;
}

}  // namespace

std::string default_home() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home && *data_home) return std::string(data_home) + "/orvo";
    const char* user_home = std::getenv("HOME");
    return std::string(user_home ? user_home : ".") + "/.local/share/orvo";
}

DialogAnswer show_dialog(std::string_view title, std::string_view text, DialogButtons buttons) {
    const std::string utf8_title = to_utf8(title);
    std::string utf8_text = to_utf8(text);
    std::erase(utf8_text, '\r');
    const auto choices = buttons_of(buttons);
    const SDL_MessageBoxData box = {SDL_MESSAGEBOX_WARNING | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                    sdl::window(),
                                    utf8_title.c_str(),
                                    utf8_text.c_str(),
                                    static_cast<int>(choices.size()),
                                    choices.data(),
                                    nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) return answer_of_closing(buttons);
    return static_cast<DialogAnswer>(pressed);
}

bool open_document(std::string_view path) {
    // SDL hands the address to this program and reports success even when it is not installed.
    constexpr std::string_view kDesktopOpener = "xdg-open";
    const auto file = find_file(path);
    return file && find_program(kDesktopOpener) && SDL_OpenURL(file_url(*file).c_str()) == 0;
}

bool claim_single_instance() {
    std::error_code ignored;
    std::filesystem::create_directories(roots().home, ignored);
    const std::string name = roots().home + "/.running";
    ::mkfifo(name.c_str(), 0600);
    instance_pipe = ::open(name.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    // A home folder that cannot hold the lock is no reason not to play.
    if (instance_pipe < 0 || ::flock(instance_pipe, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
    [[maybe_unused]] const ssize_t knocked = ::write(instance_pipe, "!", 1);
    release_single_instance();
    return false;
}

void release_single_instance() {
    if (instance_pipe >= 0) ::close(instance_pipe);
    instance_pipe = -1;
}

bool sdl::second_copy_knocked() {
    char knock;
    return instance_pipe >= 0 && ::read(instance_pipe, &knock, 1) > 0;
}

}  // namespace platform
