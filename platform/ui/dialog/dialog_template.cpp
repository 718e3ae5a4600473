/*
 * Keeps a map from template names, compared without regard to case, to the registered templates.
 */
#include "platform/ui/dialog/dialog_template.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

namespace {

std::string Folded(std::string_view name)
{
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return folded;
}

std::map<std::string, const DialogTemplate*>& Templates()
{
    static std::map<std::string, const DialogTemplate*> templates;
    return templates;
}

}

void RegisterDialogTemplate(const DialogTemplate& dialogTemplate)
{
    // Only the address is kept, so the template must outlive its use here; registering the same
    // name again, in any case, replaces the earlier one.
    Templates()[Folded(dialogTemplate.Name)] = &dialogTemplate;
}

const DialogTemplate* FindDialogTemplate(std::string_view name)
{
    auto found = Templates().find(Folded(name));
    return found == Templates().end() ? nullptr : found->second;
}
