#pragma once
// Every picture compiled into the program: the name it is loaded by and the size it is drawn
// at. A picture named N is drawn in resources/pictures/N.xpm, which the build compiles into the
// program; the button and arrow faces are named by their numeric bitmap ids.
//
//   FindPicture("1001")->Width == 59;   PictureResourcePath("BMP_TRIM") == ":/pictures/BMP_TRIM.xpm"

#include <array>
#include <string>
#include <string_view>

// Transparent pictures (the icon) have a background of fully transparent pixels; all others
// cover every pixel.
enum class PictureBackground { Opaque, Transparent };

struct PictureInfo {
    std::string_view Name;
    int Width = 0;  // pixels
    int Height = 0; // pixels
    PictureBackground Background = PictureBackground::Opaque;
};

constexpr int ButtonFaceWidth = 59;
constexpr int ButtonFaceHeight = 21;
constexpr int ArrowFaceSize = 20;
constexpr int IndicatorWidth = 40;
constexpr int IndicatorHeight = 20;

inline constexpr std::array<PictureInfo, 31> Pictures {{
    {"BMP_DSTOFF", IndicatorWidth, IndicatorHeight},
    {"BMP_DSTON", IndicatorWidth, IndicatorHeight},
    // The indicator when the local settings differ from the computer's zone.
    {"BMP_DSTCHECK", IndicatorWidth, IndicatorHeight},
    {"BMP_TRIM", IndicatorWidth, IndicatorHeight},
    // Button faces: normal 1001..1006, pressed 2001..2006, focused 3001..3006.
    {"1001", ButtonFaceWidth, ButtonFaceHeight},
    {"1002", ButtonFaceWidth, ButtonFaceHeight},
    {"1003", ButtonFaceWidth, ButtonFaceHeight},
    {"1004", ButtonFaceWidth, ButtonFaceHeight},
    {"1005", ButtonFaceWidth, ButtonFaceHeight},
    {"1006", ButtonFaceWidth, ButtonFaceHeight},
    {"2001", ButtonFaceWidth, ButtonFaceHeight},
    {"2002", ButtonFaceWidth, ButtonFaceHeight},
    {"2003", ButtonFaceWidth, ButtonFaceHeight},
    {"2004", ButtonFaceWidth, ButtonFaceHeight},
    {"2005", ButtonFaceWidth, ButtonFaceHeight},
    {"2006", ButtonFaceWidth, ButtonFaceHeight},
    {"3001", ButtonFaceWidth, ButtonFaceHeight},
    {"3002", ButtonFaceWidth, ButtonFaceHeight},
    {"3003", ButtonFaceWidth, ButtonFaceHeight},
    {"3004", ButtonFaceWidth, ButtonFaceHeight},
    {"3005", ButtonFaceWidth, ButtonFaceHeight},
    {"3006", ButtonFaceWidth, ButtonFaceHeight},
    // Arrow faces: up 1101, 2101, 3101 and down 1102, 2102, 3102 (normal, pressed, focused).
    {"1101", ArrowFaceSize, ArrowFaceSize},
    {"1102", ArrowFaceSize, ArrowFaceSize},
    {"2101", ArrowFaceSize, ArrowFaceSize},
    {"2102", ArrowFaceSize, ArrowFaceSize},
    {"3101", ArrowFaceSize, ArrowFaceSize},
    {"3102", ArrowFaceSize, ArrowFaceSize},
    // The program icon at its three sizes.
    {"MX_ICON_1", 32, 32, PictureBackground::Transparent},
    {"MX_ICON_1_16", 16, 16, PictureBackground::Transparent},
    {"MX_ICON_1_48", 48, 48, PictureBackground::Transparent},
}};

// The table's entry for a picture name, or nullptr when the program has no such picture.
const PictureInfo* FindPicture(std::string_view name);

// Where the tests' copy of the picture's XPM text is (meridex_picture_sources):
// ":/pictures/" + name + ".xpm". The program itself draws the compiled pictures.
std::string PictureResourcePath(std::string_view name);
