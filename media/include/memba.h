/* Memba: the heap that the media libraries share. Any thread may call it. */
#ifndef MEMBA_H
#define MEMBA_H

#include "qv_status.h"

/* Null for a size of 0, and when there is no memory. */
QV_API void* memba_alloc(uint32_t size);

/* Ignores null. */
QV_API void memba_free(void* block);

/* 0 for a sound heap. */
QV_API int memba_check(void);

#endif
