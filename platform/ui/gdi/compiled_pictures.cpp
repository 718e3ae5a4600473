#include "platform/ui/gdi/compiled_pictures.h"

#include <QImage>

#include <algorithm>

namespace {

constexpr uint32_t Opaque = 0xFF000000;

} // namespace

const CompiledPicture* FindCompiledPicture(std::string_view name)
{
    const auto found = std::ranges::find(CompiledPictureTable, name, &CompiledPicture::Name);
    return found == CompiledPictureTable.end() ? nullptr : &*found;
}

std::span<const CompiledPicture> CompiledPictures() { return CompiledPictureTable; }

QImage CompiledPictureImage(const CompiledPicture& picture)
{
    const auto pixelCount = static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height);
    if (picture.Width <= 0 || picture.Height <= 0 || picture.Pixels.size() != pixelCount
        || std::ranges::any_of(picture.Pixels, [&](uint8_t index) { return index >= picture.Colours.size(); }))
        return {};
    const bool seeThrough = std::ranges::any_of(picture.Colours, [](uint32_t colour) { return colour < Opaque; });
    QImage image(picture.Width, picture.Height, seeThrough ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const uint8_t* index = picture.Pixels.data();
    for (int y = 0; y < picture.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.Width; ++x)
            line[x] = picture.Colours[*index++];
    }
    return image;
}
