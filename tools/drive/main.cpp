#include <cstdio>

#include "tools/drive/driver.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: orvo-drive SCRIPT [game arguments]    (SCRIPT - reads standard input)\n", stderr);
        return drive::STATUS_BAD_SCRIPT;
    }
    std::string game_arguments;
    for (int i = 2; i < argc; ++i) game_arguments.append(i > 2 ? " " : "").append(argv[i]);
    return drive::run_script(argv[1], game_arguments);
}
