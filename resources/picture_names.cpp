/*
 * Finds a picture's table entry by exact name and builds the path of its XPM text.
 */
#include "resources/picture_names.h"

#include <algorithm>

namespace {

constexpr std::string_view PictureResourcePrefix = ":/pictures/";
constexpr std::string_view PictureFileSuffix = ".xpm";

constexpr bool NamesAreUnique()
{
    for (std::size_t i = 0; i < Pictures.size(); ++i) {
        for (std::size_t j = i + 1; j < Pictures.size(); ++j) {
            if (Pictures[i].Name == Pictures[j].Name)
                return false;
        }
    }
    return true;
}
// A repeated name stops the build, since FindPicture would only ever return the first entry.
static_assert(NamesAreUnique());

} // namespace

const PictureInfo* FindPicture(std::string_view name)
{
    const auto found = std::ranges::find(Pictures, name, &PictureInfo::Name);
    return found == Pictures.end() ? nullptr : &*found;
}

// The name is not checked against the table; an unknown one still gives a path.
std::string PictureResourcePath(std::string_view name)
{
    std::string path(PictureResourcePrefix);
    path.append(name);
    path.append(PictureFileSuffix);
    return path;
}
