// Turns the program's XPM pictures into a C++ source of palettes and pixel indices, so the
// program draws them without parsing any text at run time. Each picture is named by its file's
// stem ("resources/pictures/1001.xpm" is "1001"). The source defines the drawing library's
// constant table of them, CompiledPictureTable (platform/ui/gdi/compiled_pictures.h): no code
// runs at start to fill it.
//
//   meridex-picture-compiler --output compiled_pictures.cpp resources/pictures/*.xpm
//
// A picture that cannot be read fails the build with the file and the reason.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/pictures/xpm_picture.h"

namespace {

constexpr int IndicesPerLine = 32;

uint32_t Argb(const XpmColour& colour)
{
    return (static_cast<uint32_t>(colour.Alpha) << 24) | (static_cast<uint32_t>(colour.Red) << 16)
        | (static_cast<uint32_t>(colour.Green) << 8) | colour.Blue;
}

std::string Hex(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

void WritePicture(std::ostream& out, std::size_t number, const std::string& name, const XpmPicture& picture)
{
    out << "// " << name << ": " << picture.Width << " x " << picture.Height << ", " << picture.Palette.size()
        << " colours\n";
    out << "constexpr uint32_t Colours" << number << "[] = {";
    for (std::size_t i = 0; i < picture.Palette.size(); ++i)
        out << (i ? ", " : "") << Hex(Argb(picture.Palette[i]));
    out << "};\n";
    out << "constexpr uint8_t Pixels" << number << "[] = {";
    for (std::size_t i = 0; i < picture.Pixels.size(); ++i) {
        out << (i % IndicesPerLine == 0 ? "\n    " : " ") << static_cast<int>(picture.Pixels[i]) << ",";
    }
    out << "\n};\n";
    out << "static_assert(std::size(Pixels" << number << ") == " << picture.Width << " * " << picture.Height
        << ");\n\n";
}

} // namespace

int main(int argc, char** argv)
{
    std::string output;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--output" && i + 1 < argc)
            output = argv[++i];
        else
            inputs.emplace_back(argument);
    }
    if (output.empty() || inputs.empty()) {
        std::cerr << "usage: meridex-picture-compiler --output FILE.cpp PICTURE.xpm...\n";
        return 2;
    }

    std::ostringstream source;
    source << "// Made by meridex-picture-compiler from the program's XPM pictures: do not edit.\n"
              "#include <cstdint>\n#include <iterator>\n\n#include \"platform/ui/gdi/compiled_pictures.h\"\n\n"
              "namespace {\n\n";
    std::vector<std::string> entries;
    for (const std::string& input : inputs) {
        std::optional<std::string> text = ReadWholeFile(input);
        if (!text) {
            std::cerr << "meridex-picture-compiler: cannot read " << input << "\n";
            return 1;
        }
        std::string error;
        std::optional<XpmPicture> picture = ParseXpm(*text, error);
        if (!picture) {
            std::cerr << "meridex-picture-compiler: " << input << ": " << error << "\n";
            return 1;
        }
        const std::string name = std::filesystem::path(input).stem().string();
        const std::size_t number = entries.size();
        WritePicture(source, number, name, *picture);
        entries.push_back("{\"" + name + "\", " + std::to_string(picture->Width) + ", " + std::to_string(picture->Height)
                          + ", Colours" + std::to_string(number) + ", Pixels" + std::to_string(number) + "}");
    }
    source << "constexpr CompiledPicture Pictures[] = {\n";
    for (const std::string& entry : entries)
        source << "    " << entry << ",\n";
    source << "};\n\n} // namespace\n\n// Constant data: complete before the program runs, whatever the order of start-up.\n"
              "constinit const std::span<const CompiledPicture> CompiledPictureTable{Pictures};\n";

    const std::string text = source.str();
    const std::string temporary = output + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file) {
            std::cerr << "meridex-picture-compiler: cannot write " << output << "\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::cerr << "meridex-picture-compiler: cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
