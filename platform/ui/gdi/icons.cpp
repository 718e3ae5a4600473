/*
 * Builds icons from compiled pictures and keeps them for the life of the process. LoadIcon returns
 * the handle stored for a name, or assembles the main picture and its size variants into a new
 * entry; IconOf and IconPixmap look that entry up by handle.
 */
#include "platform/ui/gdi/icons.h"

#include <QIcon>
#include <QPixmap>

#include <map>
#include <string>

#include "platform/ui/gdi/compiled_pictures.h"

namespace {

struct LoadedIcon {
    QIcon Sizes;
    QPixmap Main;
};

struct IconTable {
    std::map<std::string, HICON> ByName;
    std::map<HICON, LoadedIcon> Icons;
};

IconTable& Table()
{
    static IconTable table;
    return table;
}

QPixmap Picture(const std::string& name)
{
    const CompiledPicture* picture = FindCompiledPicture(name);
    return picture ? QPixmap::fromImage(CompiledPictureImage(*picture)) : QPixmap();
}

}

HICON LoadIcon(std::string_view name)
{
    IconTable& table = Table();
    const std::string key(name);
    if (auto found = table.ByName.find(key); found != table.ByName.end())
        return found->second;
    LoadedIcon loaded;
    loaded.Main = Picture(key);
    // A failed name is not stored, so asking again repeats the picture look-up.
    if (key.empty() || loaded.Main.isNull())
        return 0;
    loaded.Sizes.addPixmap(loaded.Main);
    for (const char* size : {"_16", "_48"})
        if (QPixmap other = Picture(key + size); !other.isNull())
            loaded.Sizes.addPixmap(other);
    // Entries are never erased, so the count plus one is the next unused number; it starts at 1,
    // leaving 0 for none.
    const auto handle = static_cast<HICON>(table.Icons.size() + 1);
    table.Icons.emplace(handle, loaded);
    table.ByName.emplace(key, handle);
    return handle;
}

QIcon IconOf(HICON icon)
{
    auto found = Table().Icons.find(icon);
    return found == Table().Icons.end() ? QIcon() : found->second.Sizes;
}

QPixmap IconPixmap(HICON icon)
{
    auto found = Table().Icons.find(icon);
    return found == Table().Icons.end() ? QPixmap() : found->second.Main;
}
