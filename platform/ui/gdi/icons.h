#pragma once
// Icons from the program's resources by name.
//
//   HICON icon = LoadIcon("MX_ICON_1");   // the compiled picture "MX_ICON_1" (32 x 32), with the
//                                          // 16 x 16 and 48 x 48 pictures "MX_ICON_1_16", "MX_ICON_1_48"
//
// The icon's picture is the compiled picture of its name (compiled_pictures.h); pictures
// "<name>_16" and "<name>_48", when present, give the same icon at those sizes (window managers
// pick the size they show).

#include <string_view>

#include "platform/ui/gdi/gdi_types.h"

class QIcon;
class QPixmap;

// The icon of that name, 0 when the program has no such picture. Loading the same name again
// gives the same handle; icons live as long as the program.
HICON LoadIcon(std::string_view name);

// For the layer: the icon at every size it has (null icon for 0 or an unknown handle), and
// its picture at the main size.
QIcon IconOf(HICON icon);
QPixmap IconPixmap(HICON icon);
