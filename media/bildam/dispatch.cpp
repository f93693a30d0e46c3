// Binding a format's table, and reading and writing files by name through it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "media/bildam/format.h"
#include "media/host/loader.h"

using namespace qv;

namespace {

constexpr mode_t kAnyoneMayWrite = 0666;

struct FileName {
    explicit FileName(const char* given) : path(given) {
        path.trim();
        std::replace(path.begin(), path.end(), '\\', '/');
        const std::string_view text = path.text();
        const std::size_t mark = text.find_last_of("/.");
        has_extension = mark != text.npos && text[mark] == '.';
        if (text.ends_with('.')) path.remove(path.count - 1);
    }

    String with_extension(const char* extension) const { return path.concatText(".").appendText(extension); }

    String path;
    bool has_extension;
};

struct Extensions {
    int fetch(const BildamMethodTable& table) {
        if (!table.getFileExtensionList) return QV_FunctionNotSupported;
        char* block = nullptr;
        if (const int status = table.getFileExtensionList(&block, &count)) return status;
        if (count > 0) list.reset(block);
        return QV_OK;
    }

    Owned<char[]> list;
    std::int32_t count = 0;
};

class OpenFile {
public:
    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(); }

    int descriptor() const { return descriptor_; }

    // A folder does not count as a file.
    bool open(const String& path, int flags) {
        descriptor_ = ::open(path.text(), flags | O_CLOEXEC, kAnyoneMayWrite);
        struct stat facts;
        if (descriptor_ >= 0 && fstat(descriptor_, &facts) == 0 && S_ISDIR(facts.st_mode)) close();
        return descriptor_ >= 0;
    }

    bool close() { return descriptor_ < 0 || ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_ = -1;
};

int open_for_reading(OpenFile& file, const FileName& name, const BildamMethodTable& table) {
    if (file.open(name.path, O_RDONLY)) return QV_OK;
    if (name.has_extension) return QV_FileOpenError;
    Extensions extensions;
    if (const int status = extensions.fetch(table)) return status;
    const char* extension = extensions.list.get();
    for (int i = 0; i < extensions.count; ++i, extension += std::strlen(extension) + 1) {
        if (file.open(name.with_extension(extension), O_RDONLY)) return QV_OK;
    }
    return QV_FileOpenError;
}

int create(OpenFile& file, const FileName& name, const BildamMethodTable& table, bool overwrite) {
    Extensions extensions;
    if (const int status = name.has_extension ? QV_OK : extensions.fetch(table)) return status;
    const String path = extensions.count > 0 ? name.with_extension(extensions.list.get()) : name.path;
    return file.open(path, O_WRONLY | O_CREAT | (overwrite ? O_TRUNC : O_EXCL)) ? QV_OK : QV_FileCreateError;
}

}  // namespace

int QV_getBildamInterface(BildamMethodTable* table, const char* libraryName, const char* prefix) {
    if (is_bad_write_ptr(table)) return 0;
    *table = {};
    table->version = QV_BILDAM_VERSION;
    const DriverLibrary library(libraryName, prefix);
    if (!library.loaded()) return 0;
#define BIND(prefix, name, bytes, parameters) library.bind(table->name, #name "@" #bytes);
    QV_IMAGE_FORMAT_METHODS(BIND, )
    return 1;
}

int QV_readBildam(const BildamMethodTable* table, const char* fileName, ImageHeader* header, uint8_t** pixels,
                  uint8_t** palette) {
    // The caller's addresses are set by the format's reader alone, to null when it fails.
    if (any_bad(table, fileName) || any_given_but_bad(header, pixels, palette)) return QV_IllegalParameter;
    const FileName name(fileName);
    if (name.path.count == 0) return QV_IllegalParameter;
    if (!table->readImageHeader || !table->readImageData) return QV_FunctionNotSupported;

    OpenFile file;
    if (const int status = open_for_reading(file, name, *table)) return status;
    ImageHeader found{};
    if (const int status = table->readImageHeader(file.descriptor(), &found, 0)) return status;
    if (header) *header = found;
    return table->readImageData(file.descriptor(), &found, pixels, palette, 0);
}

int QV_writeBildam(const BildamMethodTable* table, const char* fileName, bool overwrite, const ImageHeader* header,
                   const uint8_t* pixels, const uint8_t* palette) {
    // The rows themselves are the format writer's to judge, once the file is made.
    if (any_bad(table, fileName, header, pixels) || any_given_but_bad(palette)) return QV_IllegalParameter;
    if (header->pixelFormat == QV_IMAGE_PALETTED && !palette) return QV_PaletteNeeded;
    const FileName name(fileName);
    if (name.path.count == 0) return QV_IllegalParameter;
    if (!table->writeImage) return QV_FunctionNotSupported;

    OpenFile file;
    if (const int status = create(file, name, *table, overwrite)) return status;
    if (const int status = table->writeImage(file.descriptor(), header, pixels, palette)) return status;
    return file.close() ? QV_OK : QV_FileWriteError;
}
