#pragma once
// A NUL-terminated single-byte text of fixed capacity, the way the window's and the
// settings' text buffers are kept. Capacity counts the terminating NUL, so a
// FixedText<29> holds at most 28 characters. Assigning or appending more keeps the
// first characters that fit and drops the rest; nothing is ever written past the end.
//
//   FixedText<4> weekday("Monday");  // weekday.View() == "Mon"

#include <array>
#include <cstddef>
#include <string_view>

template <std::size_t Capacity>
class FixedText {
    static_assert(Capacity >= 1, "a text needs room for its terminating NUL");

public:
    static constexpr std::size_t MaxLength = Capacity - 1;

    constexpr FixedText() = default;
    constexpr FixedText(std::string_view text) { Assign(text); }
    constexpr FixedText& operator=(std::string_view text)
    {
        Assign(text);
        return *this;
    }

    constexpr void Clear() { Length = 0; Characters[0] = '\0'; }

    // The text may be a part of this one's own characters ("name = name.View().substr(0, 26)"):
    // each character is copied forward before its place is written.
    constexpr void Assign(std::string_view text)
    {
        std::size_t count = text.size() < MaxLength ? text.size() : MaxLength;
        for (std::size_t i = 0; i < count; ++i)
            Characters[i] = text[i];
        Length = count;
        Characters[Length] = '\0';
    }

    constexpr void Append(std::string_view text)
    {
        std::size_t room = MaxLength - Length;
        std::size_t count = text.size() < room ? text.size() : room;
        for (std::size_t i = 0; i < count; ++i)
            Characters[Length + i] = text[i];
        Length += count;
        Characters[Length] = '\0';
    }

    constexpr std::string_view View() const { return {Characters.data(), Length}; }
    constexpr std::size_t Size() const { return Length; }
    constexpr bool Empty() const { return Length == 0; }

    constexpr bool operator==(const FixedText& other) const { return View() == other.View(); }
    constexpr bool operator==(std::string_view other) const { return View() == other; }

private:
    std::array<char, Capacity> Characters {};
    std::size_t Length = 0;
};

static_assert([] {
    FixedText<8> name("Moscow");
    name = name.View().substr(1, 3);
    return name == std::string_view("osc");
}());
