#pragma once
// A display field is one row of the main window, numbered 1..6. Arrays over the rows are
// indexed by that number, as the settings keys (Zone1..Zone6) and the button ids (201..206) are.
//
//   DisplayFieldArray<int> zone;  zone[1] = 100;  // row 1 shows "New York, United States"

#include <array>
#include <cassert>

constexpr int DisplayFieldCount = 6;

template <class T>
class DisplayFieldArray {
public:
    constexpr T& operator[](int field)
    {
        assert(field >= 1 && field <= DisplayFieldCount);
        return Items[static_cast<std::size_t>(field - 1)];
    }
    constexpr const T& operator[](int field) const
    {
        assert(field >= 1 && field <= DisplayFieldCount);
        return Items[static_cast<std::size_t>(field - 1)];
    }
    constexpr bool operator==(const DisplayFieldArray&) const = default;

private:
    std::array<T, DisplayFieldCount> Items {};
};
