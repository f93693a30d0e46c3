#include "media/sonter/method_tables.h"

#include "media/host/loader.h"

using namespace qv;

namespace {

// Gives an entry the driver's export, or else the built-in operation if that is allowed.
struct EntryFiller {
    const DriverLibrary& driver;
    bool may_fall_back;

    template <class Function>
    void operator()(Function*& entry, const char* method, Function* builtin) const {
        driver.bind(entry, method);
        if (!entry && may_fall_back) entry = builtin;
    }
};

template <class Table, class FillEntries>
bool fill_table(Table* table, const char* library, const char* prefix, bool no_fallback, FillEntries fill_entries) {
    if (is_bad_write_ptr(table)) return false;
    *table = {};
    table->version = QV_VERSION;
    const DriverLibrary driver(library, prefix);
    if (library && !driver.loaded()) return false;
    fill_entries(EntryFiller{driver, !library || !no_fallback});
    return true;
}

}  // namespace

#define BUILT_IN(result, name, bytes, parameters) QV_##name,
#define FILL(result, name, bytes, parameters) fill(table->name, #name "@" #bytes, QV_##name);

const SoundBufferMethodTable qv::builtinSoundBufferMethods{QV_VERSION, QV_SOUND_BUFFER_METHODS(BUILT_IN)};

bool QV_getSoundDeviceInterface(SoundDeviceMethodTable* table, const char* libraryName, const char* prefix,
                                bool noFallback) {
    return fill_table(table, libraryName, prefix, noFallback, [=](EntryFiller fill) { QV_SOUND_DEVICE_METHODS(FILL) });
}

bool QV_getSoundBufferInterface(SoundBufferMethodTable* table, const char* libraryName, const char* prefix,
                                bool noFallback) {
    return fill_table(table, libraryName, prefix, noFallback, [=](EntryFiller fill) { QV_SOUND_BUFFER_METHODS(FILL) });
}

bool QV_getSoundBufferPlayerInterface(SoundBufferPlayerMethodTable* table, const char* libraryName, const char* prefix,
                                      bool noFallback) {
    return fill_table(table, libraryName, prefix, noFallback, [=](EntryFiller fill) { QV_SOUND_PLAYER_METHODS(FILL) });
}

int QV_getDriverTechnology() { return 0; }
