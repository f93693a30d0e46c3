#include <string>

#include "game/shell/app/program.h"

int main(int argc, char** argv) {
    std::string command_line;
    for (int i = 1; i < argc; ++i) command_line.append(i > 1 ? " " : "").append(argv[i]);
    return orvo::run_program(command_line, orvo::Intro::Play);
}
