#pragma once
// The moment of a UTC calendar reading, for tables of instants.
//
//   UtcMoment(1993, 1, 1, 0, 0)   // 725846400

#include <ctime>

inline std::time_t UtcMoment(int year, int month, int day, int hour, int minute, int second = 0)
{
    std::tm fields {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return timegm(&fields);
}
