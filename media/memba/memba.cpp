#include "memba.h"

#include <cstdlib>

// The C library's heap takes its own locks, and is the same for every library of the process.

void* memba_alloc(uint32_t size) { return size == 0 ? nullptr : std::malloc(size); }

void memba_free(void* block) { std::free(block); }

int memba_check() { return 0; }
