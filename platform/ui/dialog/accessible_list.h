#pragma once
// A group box read by screen readers as a list: role list, named by the group's title, whose
// items (role list item) are the entries given here, in place of the controls inside the box
// that show them. Calling again renews the entries: an entry whose text changed is told to
// assistive technology as a name change of its item (so a reader that has the list hears the
// new text), another number of entries as a new set of items. At most one entry is selected;
// a change of the selected entry is told as the old item's leaving the selection and the new
// one's joining it. The keyboard focus stays where it is: the list takes none.
//
//   AccessibleItem places[] = {{"Tokyo, Japan: Sat, Dec 19, 9:00 a.m., night", {6, 12, 435, 28}}};
//   SetAccessibleList(group, places, 0);   // the group reads as a list of one selected item

#include <cstddef>
#include <optional>
#include <span>

#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/window_types.h"

// `group` is a group box of a dialog; each entry's Area is in the group's client coordinates.
// `selected` indexes `entries`; nullopt (or an index past the end) selects none.
void SetAccessibleList(HWND group, std::span<const AccessibleItem> entries, std::optional<std::size_t> selected);
