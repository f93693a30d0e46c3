#include <cstdio>

#include "content/pack/packers.h"

int main(int argc, char** argv) try {
    using namespace content;
    if (argc != 3) throw Error("usage: orvo-pack-data CONTENT_SOURCES OUTPUT_FOLDER");
    const Path sources = argv[1];
    const Path output = argv[2];
    pack_texts(sources / "text", output);
    pack_messages(sources / "messages", output);
    pack_models(sources / "models", output);
    for (const Path& file : files_in(sources / "files", "")) {
        write_file(output / file.lexically_relative(sources / "files"), read_file(file));
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "orvo-pack-data: %s\n", error.what());
    return 1;
}
