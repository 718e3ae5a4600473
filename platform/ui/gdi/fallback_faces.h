#pragma once
// The faces that draw the characters the window's faces lack: the Arial-width faces have
// Latin, Greek and Cyrillic letters but no Chinese, Japanese or Korean ones. Each such
// character falls back to the first of these faces the machine has (fonts-noto-cjk or
// fonts-wqy-microhei), in the order the locale's language reads best: the Han characters of
// Japanese, Simplified and Traditional Chinese and Korean are drawn differently.
//
//   FallbackFaceOrder("ja_JP").front() == "Noto Sans CJK JP"
//   FallbackFaceOrder("zh_CN").front() == "Noto Sans CJK SC"
//   FallbackFaceOrder("zh_TW").front() == "Noto Sans CJK TC"

#include <string_view>
#include <vector>

// The fallback faces, best first, for a locale tag ("ja_JP", "zh_HK", "de"); a language of no
// Han characters gets the Japanese order, which is fontconfig's own.
std::vector<std::string_view> FallbackFaceOrder(std::string_view localeTag);

// Whether the locale's language writes Han characters in forms of its own (Chinese, Japanese,
// Korean): WritesHanCharacters("ja_JP") == true, WritesHanCharacters("de_DE") == false.
bool WritesHanCharacters(std::string_view localeTag);

// Under such a locale, makes the face the program's texts are drawn in (StandInFace's first
// Arial-width face the machine has) fall back to FallbackFaceOrder(localeTag) for the
// characters it lacks, before any other face. The characters the face has are drawn by it as
// before, and a fallback face is opened only when a text holds a character the face lacks.
// (Only a face the machine has: a substitute of a missing face would draw everything.) Under
// any other locale it changes nothing: fontconfig's own fallback draws those characters in the
// Japanese order already.
void UseFallbackFaces(std::string_view localeTag);
