/*
 * Counts the layer's live objects in one pass over the window records, plus totals from the
 * drawing registry and Qt.
 */
#include "platform/ui/window/internal/instrumentation.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/gdi/internal/gdi_registry.h"
#include "platform/ui/window/internal/window_registry.h"

LayerObjectCounts CountLayerObjects()
{
    LayerObjectCounts counts;
    ForEachWindowRecord([&counts](const WindowRecord& record) {
        ++counts.Windows;
        // Timers are kept per window, hence the sum.
        counts.Timers += record.Timers.size();
    });
    counts.DrawingObjects = GdiObjectCount();
    counts.Widgets = static_cast<std::size_t>(QApplication::allWidgets().size());
    return counts;
}
