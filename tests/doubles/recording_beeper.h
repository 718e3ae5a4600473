#pragma once
// Records beeps instead of sounding them.

#include <vector>

#include "platform/core/system_services.h"

class RecordingBeeper : public Beeper {
public:
    void MessageBeep(uint16_t type) override { Types.push_back(type); }
    std::vector<uint16_t> Types;
};
