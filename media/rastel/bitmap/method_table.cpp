#include "media/host/loader.h"
#include "media/rastel/bitmap/access.h"

BitmapMethodTable qv::builtinBitmapMethods;

int QV_getDriverTechnology() { return 0; }

bool QV_getBitmapInterface(BitmapMethodTable* table, const char* libraryName, const char* prefix, bool noFallback) {
    if (qv::is_bad_write_ptr(table)) return false;
    *table = {};
    table->version = QV_VERSION;
    if (libraryName) {
        const qv::DriverLibrary driver(libraryName, prefix);
        if (!driver.loaded()) return false;
#define BIND(name, bytes, parameters) driver.bind(table->name, #name "@" #bytes);
        QV_BITMAP_METHODS(BIND)
        if (noFallback) return true;
    }
#define FALL_BACK(name, bytes, parameters) \
    if (!table->name) table->name = QV_##name;
    QV_BITMAP_METHODS(FALL_BACK)
    return true;
}
