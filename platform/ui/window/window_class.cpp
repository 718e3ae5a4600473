/*
 * Keeps window classes in one program-wide map, keyed by the lower-case name, so "BitButton" and
 * "BITBUTTON" share an entry.
 */
#include "platform/ui/window/window_class.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace {

std::string Folded(std::string_view name)
{
    std::string folded(name);
    // The unsigned char matters: std::tolower is undefined for negative values, which Latin-1
    // letters could give.
    std::ranges::transform(folded, folded.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

std::map<std::string, WindowClassAttributes>& Classes()
{
    static std::map<std::string, WindowClassAttributes> classes;
    return classes;
}

}

bool RegisterClass(std::string_view name, const WindowClassAttributes& attributes)
{
    if (name.empty())
        return false;
    // emplace leaves an existing entry as it was.
    return Classes().emplace(Folded(name), attributes).second;
}

bool GetClassInfo(std::string_view name, WindowClassAttributes& attributes)
{
    auto found = Classes().find(Folded(name));
    if (found == Classes().end())
        return false;
    attributes = found->second;
    return true;
}
