#pragma once
// The desktop's clipboard, which the program installs at start: the text goes on it as
// Unicode plain text, converted from the program's Windows ANSI.

#include <string_view>

#include "platform/core/system_services.h"

class QtClipboardWriter : public ClipboardWriter {
public:
    void SetClipboardText(std::string_view text) override;
};
