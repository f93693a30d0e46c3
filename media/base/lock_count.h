#pragma once

#include <cstdint>

#include "media/base/pointers.h"
#include "qv_status.h"

namespace qv {

// A bitmap and a sound buffer count the locks on them, so that each lock has its unlock. The count stops at its top
// and at zero; an object whose contents are gone can no longer be locked.
template <class Object, class Contents>
int lock_counted(Object* object, Contents Object::*contents, int status_when_destroyed) {
    if (is_bad_write_ptr(object)) return QV_IllegalParameter;
    if (is_bad_write_ptr(object->*contents)) return status_when_destroyed;
    if (object->lockCount < UINT32_MAX) ++object->lockCount;
    return QV_OK;
}

template <class Object>
int unlock_counted(Object* object) {
    if (is_bad_write_ptr(object)) return QV_IllegalParameter;
    if (object->lockCount > 0) --object->lockCount;
    return QV_OK;
}

}  // namespace qv
