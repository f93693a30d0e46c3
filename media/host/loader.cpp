#include "media/host/loader.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace qv {
namespace {

// dlsym also searches the libraries that this one depends on.
bool defined_by(void* library, void* symbol) {
    link_map* wanted = nullptr;
    link_map* owner = nullptr;
    Dl_info unused;
    return dlinfo(library, RTLD_DI_LINKMAP, &wanted) == 0 &&
           dladdr1(symbol, &unused, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) != 0 && owner == wanted;
}

void* load(const char* file) {
    // An empty name would give the program itself.
    if (!file || !*file) return nullptr;
    constexpr int kHow = RTLD_NOW | RTLD_LOCAL;
    void* library = dlopen(file, kHow);
    if (library || std::strpbrk(file, "/.")) return library;
    return dlopen(String("lib").appendText(file).appendText(".so").text(), kHow);
}

}  // namespace

DriverLibrary::DriverLibrary(const char* file, const char* prefix) : handle_(load(file)), stem_("_") {
    stem_.appendText(prefix).appendText("_");
}

void* DriverLibrary::find_export(const char* decorated_name) const {
    const char* size_mark = std::strrchr(decorated_name, '@');
    if (!handle_ || decorated_name[0] != '_' || !size_mark) return nullptr;
    const String name(decorated_name + 1, static_cast<int>(size_mark - decorated_name) - 1);
    void* symbol = dlsym(handle_, name.text());
    return symbol && defined_by(handle_, symbol) ? symbol : nullptr;
}

}  // namespace qv
