// Converts one of the program's XPM pictures into a PNG file, for the desktop's icon theme.
// Usage: meridex-icon-export INPUT.xpm OUTPUT.png
//
// It reads the XPM form our pictures are written in (tools/pictures/xpm_picture.h). The PNG is
// 8-bit RGBA, its image data stored in uncompressed deflate blocks, so no library is needed.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "tools/pictures/xpm_picture.h"

namespace {

// EncodePng cuts rows out of Rgba by Width and Height without a check, so the three must agree.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba; // Width * Height * 4 bytes, rows top to bottom
};

// Looks each pixel's palette index up and appends four bytes, so the rows keep the order they have
// in Pixels. Each index must name an entry of Palette.
Picture ToRgba(const XpmPicture& xpm)
{
    Picture picture {xpm.Width, xpm.Height, {}};
    picture.Rgba.reserve(xpm.Pixels.size() * 4);
    for (uint8_t index : xpm.Pixels) {
        const XpmColour& colour = xpm.Palette[index];
        picture.Rgba.insert(picture.Rgba.end(), {colour.Red, colour.Green, colour.Blue, colour.Alpha});
    }
    return picture;
}

// The CRC-32 that PNG uses, worked out bit by bit without a table. Because the value is inverted
// on entry and again on return, passing an earlier result as crc carries the sum on over further
// bytes.
uint32_t Crc32(const uint8_t* data, std::size_t size, uint32_t crc = 0)
{
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The mask is all ones when the low bit is set and zero otherwise, so the polynomial is
        // applied only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

// Reads exactly four characters of type, so the terminator of a literal such as "IHDR" stays out
// of the file.
void AppendChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data)
{
    // The length counts the data alone, while the checksum below covers type and data together;
    // hence the joined copy.
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    AppendBigEndian(out, Crc32(typed.data(), typed.size()));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw)
{
    // The zlib header: deflate with a 32 KB window. Read as one big-endian number, the two bytes
    // must be a multiple of 31, and 0x7801 is 31 * 991.
    std::vector<uint8_t> out = {0x78, 0x01};
    std::size_t offset = 0;
    // The test comes at the end so that empty input still yields one final block of length zero.
    do {
        // A stored block's length field has 16 bits: 70000 bytes become blocks of 65535 and 4465.
        std::size_t length = std::min<std::size_t>(raw.size() - offset, 65535);
        bool last = offset + length == raw.size();
        // Bit 0 marks the final block and the two type bits stay zero, meaning stored.
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<uint8_t>(length));
        out.push_back(static_cast<uint8_t>(length >> 8));
        // The length is repeated inverted, low byte first like the length itself: 5 is written as
        // 05 00 FA FF.
        out.push_back(static_cast<uint8_t>(~length));
        out.push_back(static_cast<uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                   raw.begin() + static_cast<std::ptrdiff_t>(offset + length));
        offset += length;
    } while (offset < raw.size());
    // Adler-32 over the raw bytes, not the block headers. Reducing at every step keeps both sums
    // below 65521, so b fits the upper half of the result.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // Unlike the block lengths, this trailer is big-endian.
    AppendBigEndian(out, (b << 16) | a);
    return out;
}

std::vector<uint8_t> EncodePng(const Picture& picture)
{
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    AppendBigEndian(header, static_cast<uint32_t>(picture.Width));
    AppendBigEndian(header, static_cast<uint32_t>(picture.Height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter, no interlace
    AppendChunk(png, "IHDR", header);
    // Each row is preceded by its filter byte, so a picture 48 pixels wide takes 193 bytes a row.
    std::vector<uint8_t> scanlines;
    std::size_t rowBytes = static_cast<std::size_t>(picture.Width) * 4;
    for (int y = 0; y < picture.Height; ++y) {
        scanlines.push_back(0); // filter type None
        auto row = picture.Rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y));
        scanlines.insert(scanlines.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    AppendChunk(png, "IDAT", StoredZlib(scanlines));
    AppendChunk(png, "IEND", {});
    return png;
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
    std::vector<uint8_t> png = EncodePng(ToRgba(*picture));
    std::string temporary = std::string(argv[2]) + ".tmp";
    {
        // The enclosing block ends the stream's life, which closes the file before the rename.
        std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
        output.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!output) {
            std::cerr << "meridex-icon-export: cannot write " << argv[2] << "\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[2]) != 0) {
        std::cerr << "meridex-icon-export: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
