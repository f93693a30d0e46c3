/* Rastel: bitmaps, blitters, drawing, presentation, a 3D device and landscapes. Functions return a status of
   qv_status.h unless they say otherwise. An object is used by one thread at a time. */
#ifndef RASTEL_H
#define RASTEL_H

#include "memba.h"
#include "rastel/bitmap.h"
#include "rastel/codecs.h"
#include "rastel/colour.h"
#include "rastel/device.h"
#include "rastel/geometry.h"
#include "rastel/landscape.h"
#include "rastel/materials.h"
#include "rastel/methods.h"
#include "rastel/screen.h"
#include "rastel/terrain.h"
#include "rastel/water.h"

#endif
