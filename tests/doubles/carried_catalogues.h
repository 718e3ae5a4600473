#pragma once
// The catalogues the program carries, read as the program reads them, for tests that run in
// every language.
//
//   for (const auto& [language, catalogue] : EveryLanguage()) { ProgramTextsGuard texts(catalogue, language); ... }

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/message_catalogue.h"
#include "platform/core/program_texts.h"

// English (an empty catalogue) and every catalogue the program carries.
inline std::vector<std::pair<std::string, MessageCatalogue>> EveryLanguage()
{
    std::vector<std::pair<std::string, MessageCatalogue>> languages = {{"en", MessageCatalogue()}};
    for (const BuiltInCatalogue& carried : BuiltInCatalogues()) {
        const std::optional<MessageCatalogue> catalogue = ParseMessageCatalogue(carried.Bytes);
        EXPECT_TRUE(catalogue) << carried.Language;
        languages.emplace_back(std::string(carried.Language), catalogue.value_or(MessageCatalogue()));
    }
    return languages;
}

// The catalogue the program carries for a language; English when it carries none.
inline MessageCatalogue CarriedCatalogue(std::string_view language)
{
    for (const BuiltInCatalogue& carried : BuiltInCatalogues())
        if (carried.Language == language)
            return ParseMessageCatalogue(carried.Bytes).value_or(MessageCatalogue());
    return MessageCatalogue();
}
