#pragma once
// Keeps what the program puts on the clipboard instead of touching the desktop's.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/system_services.h"

class RecordingClipboard : public ClipboardWriter {
public:
    void SetClipboardText(std::string_view text) override { Texts.emplace_back(text); }
    std::vector<std::string> Texts; // every text put there, the latest last
};
