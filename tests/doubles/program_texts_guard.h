#pragma once
// Installs a catalogue for the program's texts (the layer's and the engine's lookups) for one
// scope and puts English back after it, so that no test leaves its language to the next.
//
//   ProgramTextsGuard german(GermanCatalogue(), "de");

#include <string_view>

#include "engine/text_language.h"
#include "platform/core/program_texts.h"

class ProgramTextsGuard {
public:
    ProgramTextsGuard(const MessageCatalogue& catalogue, std::string_view language)
    {
        InstallProgramTexts(catalogue, language);
        SetTextLookup(&Translated);
    }
    ~ProgramTextsGuard()
    {
        InstallProgramTexts(MessageCatalogue(), {});
        SetTextLookup(nullptr);
    }
    ProgramTextsGuard(const ProgramTextsGuard&) = delete;
    ProgramTextsGuard& operator=(const ProgramTextsGuard&) = delete;
};
