#include "platform/core/geometry.h"

bool PtInRect(const RECT& rect, POINT point)
{
    return rect.left <= point.x && point.x < rect.right && rect.top <= point.y && point.y < rect.bottom;
}

bool IsRectEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

RECT OffsetRect(const RECT& rect, int16_t dx, int16_t dy)
{
    return {static_cast<int16_t>(rect.left + dx), static_cast<int16_t>(rect.top + dy),
            static_cast<int16_t>(rect.right + dx), static_cast<int16_t>(rect.bottom + dy)};
}

RECT InflateRect(const RECT& rect, int16_t dx, int16_t dy)
{
    return {static_cast<int16_t>(rect.left - dx), static_cast<int16_t>(rect.top - dy),
            static_cast<int16_t>(rect.right + dx), static_cast<int16_t>(rect.bottom + dy)};
}
