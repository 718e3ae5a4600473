// Converts one of the program's XPM pictures into a PNG file, for the desktop's icon theme.
// Usage: meridex-icon-export INPUT.xpm OUTPUT.png
//
// It reads the XPM form our pictures are written in with the reader the picture compiler uses
// (tools/pictures/xpm_picture.h), so the icon has the very pixels the program draws, and Qt's
// image writer makes the PNG: 8-bit RGBA, "None" transparent.

#include <QImage>
#include <QString>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "tools/pictures/xpm_picture.h"

namespace {

QImage ToImage(const XpmPicture& xpm)
{
    QImage image(xpm.Width, xpm.Height, QImage::Format_ARGB32);
    for (int y = 0; y < xpm.Height; ++y)
        for (int x = 0; x < xpm.Width; ++x) {
            const XpmColour& colour = xpm.Palette[xpm.Pixels[static_cast<std::size_t>(y * xpm.Width + x)]];
            image.setPixel(x, y, qRgba(colour.Red, colour.Green, colour.Blue, colour.Alpha));
        }
    return image;
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: meridex-icon-export INPUT.xpm OUTPUT.png\n";
        return 2;
    }
    std::optional<std::string> text = ReadWholeFile(argv[1]);
    if (!text) {
        std::cerr << "meridex-icon-export: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::string error;
    std::optional<XpmPicture> picture = ParseXpm(*text, error);
    if (!picture) {
        std::cerr << "meridex-icon-export: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    // Written beside the output and renamed over it, so a failed run leaves no half a PNG.
    const std::string temporary = std::string(argv[2]) + ".tmp";
    if (!ToImage(*picture).save(QString::fromStdString(temporary), "PNG") || std::rename(temporary.c_str(), argv[2]) != 0) {
        std::remove(temporary.c_str());
        std::cerr << "meridex-icon-export: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
