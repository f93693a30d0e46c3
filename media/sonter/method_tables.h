#pragma once

#include "media/base/pointers.h"
#include "sonter.h"

namespace qv {

// Sonter's own buffer operations, for the buffers that it makes for itself.
extern const SoundBufferMethodTable builtinSoundBufferMethods;

// Calls an entry of an object's table, which a driver may have left empty.
template <class Table, class Function, class... Arguments>
int call(const Table* table, Function* Table::*entry, Arguments... arguments) {
    if (is_bad_read_ptr(table)) return QV_MethodTableDestroyed;
    return table->*entry ? (table->*entry)(arguments...) : QV_FunctionNotSupported;
}

}  // namespace qv
