/*
 * Turns XPM text into a palette and one palette index per pixel. The text is reduced to its quoted
 * strings, which are then read by position: the header first, then the colours, then the rows. The
 * header's counts fix where each group starts, so they are checked before any later string is
 * touched. Parsing stops at the first problem, with its reason in the caller's error string.
 */
#include "tools/pictures/xpm_picture.h"

#include <array>
#include <fstream>
#include <sstream>

namespace {

// The quoted strings of the file, in order.
std::vector<std::string> QuotedStrings(const std::string& text)
{
    std::vector<std::string> strings;
    std::size_t position = 0;
    // Backslash escapes get no special treatment, and an opening quote without a partner ends the
    // scan, dropping what follows it.
    while ((position = text.find('"', position)) != std::string::npos) {
        std::size_t end = text.find('"', position + 1);
        if (end == std::string::npos)
            break;
        strings.push_back(text.substr(position + 1, end - position - 1));
        position = end + 1;
    }
    return strings;
}

constexpr int NoColour = -1;
// Pixels are stored as uint8_t, so indices must stay within 0 to 255.
constexpr int MaximumColours = 256;

} // namespace

std::optional<XpmPicture> ParseXpm(const std::string& text, std::string& error)
{
    std::vector<std::string> strings = QuotedStrings(text);
    if (strings.empty()) {
        error = "no XPM header";
        return std::nullopt;
    }
    int colours = 0;
    int charactersPerPixel = 0;
    XpmPicture picture;
    std::istringstream header(strings[0]);
    if (!(header >> picture.Width >> picture.Height >> colours >> charactersPerPixel) || charactersPerPixel != 1
        || picture.Width <= 0 || picture.Height <= 0 || colours <= 0 || colours > MaximumColours) {
        error = "unsupported XPM header \"" + strings[0] + "\"";
        return std::nullopt;
    }
    // With 2 colours and a height of 3, at least 6 strings are needed; extra ones are ignored.
    if (strings.size() < static_cast<std::size_t>(1 + colours + picture.Height)) {
        error = "the file has fewer rows than its header says";
        return std::nullopt;
    }
    std::array<int, 256> indexOf;
    indexOf.fill(NoColour);
    for (int i = 0; i < colours; ++i) {
        const std::string& line = strings[static_cast<std::size_t>(1 + i)];
        std::size_t at = line.find(" c ");
        if (line.empty() || at == std::string::npos) {
            error = "unreadable colour \"" + line + "\"";
            return std::nullopt;
        }
        std::string value = line.substr(at + 3);
        XpmColour colour;
        if (value == "None") {
            colour.Alpha = 0;
        } else if (value.size() == 7 && value[0] == '#'
                   && value.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            // The digits were checked above, so stoul cannot throw. "#1A2B3C" gives 0x1A2B3C, and
            // the narrowing casts keep the low byte of each shift: 0x1A, 0x2B, 0x3C.
            unsigned long rgb = std::stoul(value.substr(1), nullptr, 16);
            colour = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
        } else {
            error = "unsupported colour \"" + value + "\"";
            return std::nullopt;
        }
        // The cast keeps bytes above 0x7F from becoming negative subscripts where char is signed.
        // A symbol defined twice maps to its later colour.
        indexOf[static_cast<unsigned char>(line[0])] = static_cast<int>(picture.Palette.size());
        picture.Palette.push_back(colour);
    }
    picture.Pixels.reserve(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height));
    for (int y = 0; y < picture.Height; ++y) {
        const std::string& row = strings[static_cast<std::size_t>(1 + colours + y)];
        if (static_cast<int>(row.size()) != picture.Width) {
            error = "row " + std::to_string(y + 1) + " is not " + std::to_string(picture.Width) + " pixels wide";
            return std::nullopt;
        }
        for (char symbol : row) {
            const int index = indexOf[static_cast<unsigned char>(symbol)];
            if (index == NoColour) {
                error = std::string("row ") + std::to_string(y + 1) + " uses an undefined colour '" + symbol + "'";
                return std::nullopt;
            }
            picture.Pixels.push_back(static_cast<uint8_t>(index));
        }
    }
    return picture;
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    std::ifstream input(path, std::ios::binary);
    // An empty file still opens and yields an empty string, which ParseXpm rejects for its missing
    // header.
    if (!input)
        return std::nullopt;
    std::stringstream text;
    text << input.rdbuf();
    return text.str();
}
