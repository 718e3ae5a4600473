#pragma once
// The program's pictures as the build compiles them from their XPM files (tools/pictures):
// a palette and one palette index a pixel, made into an image when a picture is loaded,
// without any text to parse. The compiled source registers its table when the program starts.
//
//   const CompiledPicture* face = FindCompiledPicture("1001");   // face->Width == 59
//   QImage image = CompiledPictureImage(*face);                  // 59 x 21, RGB32

#include <cstdint>
#include <span>
#include <string_view>

class QImage;

struct CompiledPicture {
    std::string_view Name;
    int Width = 0;  // pixels
    int Height = 0; // pixels
    std::span<const uint32_t> Colours; // 0xAARRGGBB; alpha 0 for a see-through colour, else 255
    std::span<const uint8_t> Pixels;   // Width * Height indices into Colours, rows top to bottom
};

// Made once, by the compiled source, for its table (which lives as long as the program).
class CompiledPictureRegistration {
public:
    explicit CompiledPictureRegistration(std::span<const CompiledPicture> pictures);
};

// The registered picture of that name, or nullptr.
const CompiledPicture* FindCompiledPicture(std::string_view name);

// Every registered picture, in the order of registration.
std::span<const CompiledPicture> CompiledPictures();

// The picture as an image: RGB32 when every colour covers its pixel, else ARGB32. A picture
// whose pixels do not fit its size, or name a colour it lacks, gives a null image.
QImage CompiledPictureImage(const CompiledPicture& picture);
