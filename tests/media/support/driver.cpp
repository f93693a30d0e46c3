#include "rastel.h"

// A driver library with only a few entries. It is linked to Rastel, whose exports must not pass for its own.

QV_API int QV_getDriverTechnology() { return 7; }

QV_API int TEST_lock(Bitmap* bitmap) { return QV_lock(bitmap) == QV_OK ? QV_LockFailed : QV_InternalError; }

QV_API int TEST_beginRendering(Device3D*) { return QV_RenderingAlreadyStarted; }
