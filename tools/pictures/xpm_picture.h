#pragma once
// Reads the XPM form the program's pictures are written in: a header string
// "width height colours 1", one string per colour ("X c #RRGGBB" or "X c None"), then one
// string per row, one character a pixel. Shared by the build's picture tools.
//
//   std::string error;
//   auto picture = ParseXpm(text, error);   // picture->Palette[picture->Pixels[0]] is the top-left colour

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct XpmColour {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    uint8_t Alpha = 255; // 0 for "None", else 255
};

struct XpmPicture {
    int Width = 0;
    int Height = 0;
    std::vector<XpmColour> Palette; // in the order of the file
    std::vector<uint8_t> Pixels;    // Width * Height indices into Palette, rows top to bottom
};

// The picture, or nothing with `error` saying what is wrong (an unsupported header, a missing
// row, a row of the wrong width, a colour that is not defined, more than 256 colours).
std::optional<XpmPicture> ParseXpm(const std::string& text, std::string& error);

// The whole file; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
