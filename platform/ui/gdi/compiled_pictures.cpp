#include "platform/ui/gdi/compiled_pictures.h"

#include <QImage>

#include <algorithm>
#include <array>

namespace {

constexpr uint32_t Opaque = 0xFF000000;
// A pixel's index is one byte.
constexpr std::size_t MostColours = 256;

} // namespace

const CompiledPicture* FindCompiledPicture(std::string_view name)
{
    const auto found = std::ranges::find(CompiledPictureTable, name, &CompiledPicture::Name);
    return found == CompiledPictureTable.end() ? nullptr : &*found;
}

std::span<const CompiledPicture> CompiledPictures() { return CompiledPictureTable; }

bool CompiledPictureFits(const CompiledPicture& picture)
{
    const auto pixelCount = static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height);
    const std::size_t colourCount = picture.Colours.size();
    return picture.Width > 0 && picture.Height > 0 && picture.Pixels.size() == pixelCount && colourCount > 0
        && colourCount <= MostColours;
}

QImage CompiledPictureImage(const CompiledPicture& picture)
{
    if (!CompiledPictureFits(picture))
        return {};
    const std::size_t colourCount = picture.Colours.size();
    // Every index a byte can hold has an entry, so the pixels are turned into colours in one
    // pass without a check each; an index past the picture's colours is found after it.
    std::array<QRgb, MostColours> palette {};
    std::ranges::copy(picture.Colours, palette.begin());
    const bool seeThrough = std::ranges::any_of(picture.Colours, [](uint32_t colour) { return colour < Opaque; });
    QImage image(picture.Width, picture.Height, seeThrough ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QRgb* colours = palette.data();
    const uint8_t* index = picture.Pixels.data();
    uint8_t highest = 0;
    for (int y = 0; y < picture.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.Width; ++x, ++index) {
            highest = std::max(highest, *index);
            line[x] = colours[*index];
        }
    }
    return highest < colourCount ? image : QImage();
}
