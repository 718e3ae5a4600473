#pragma once
// Records every message box instead of showing it, and answers IDOK.

#include <string>
#include <vector>

#include "platform/core/system_services.h"

class RecordingMessageBoxes : public MessageBoxPresenter {
public:
    struct Call {
        HWND Owner = NoWindow;
        std::string Text;
        std::string Title;
        uint16_t Style = 0;
    };
    int MessageBox(HWND owner, std::string_view text, std::string_view title, uint16_t style) override
    {
        Calls.push_back({owner, std::string(text), std::string(title), style});
        return IDOK;
    }
    std::vector<Call> Calls;
};
