#pragma once
// The handle types of drawing: device contexts, drawing objects and icons.

#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/core/messages.h"

class DeviceContext;

// A device context: a window's painting surface, its window context or a memory context.
using HDC = DeviceContext*;

// Drawing objects (pens, brushes, fonts, bitmaps) are small integer handles; 0 is none.
using HGDIOBJ = uint16_t;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HBITMAP = HGDIOBJ;

// Icons are small integer handles too; 0 is none.
using HICON = uint16_t;
