#pragma once
// The program's pictures as the build compiles them from their XPM files (tools/pictures):
// a palette and one palette index a pixel, made into an image when a picture is loaded,
// without any text to parse. The build's compiled source (build/resources/compiled_pictures.cpp,
// part of this library) holds them as one constant table: it is complete when the program is
// loaded, before any code runs, so no order of start-up can find it empty, and nothing fills it.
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

// The table, defined by the compiled source with constant initialisation (constinit: the build
// fails should it ever need code to run at start).
extern constinit const std::span<const CompiledPicture> CompiledPictureTable;

// The compiled picture of that name, or nullptr. LoadBitmap and LoadIcon find the program's
// pictures by their resource names through it.
const CompiledPicture* FindCompiledPicture(std::string_view name);

// Every compiled picture, in the order of their files.
std::span<const CompiledPicture> CompiledPictures();

// Whether the picture's pixels fill its size over a palette a byte can index: the checks of
// CompiledPictureImage but the pixels' own, made without reading them.
bool CompiledPictureFits(const CompiledPicture& picture);

// The picture as an image: RGB32 when every colour covers its pixel, else ARGB32. A picture
// whose pixels do not fit its size, or name a colour it lacks, gives a null image.
QImage CompiledPictureImage(const CompiledPicture& picture);
