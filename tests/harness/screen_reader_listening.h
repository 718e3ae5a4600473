#pragma once
// A screen reader that listens while the guard lives: Qt tells the program so, as its
// accessibility bridge does when one connects. The program makes its accessible texts only
// while one listens.

#include <QAccessible>

class ScreenReaderListening {
public:
    ScreenReaderListening() { QAccessible::setActive(true); }
    ~ScreenReaderListening() { QAccessible::setActive(false); }
    ScreenReaderListening(const ScreenReaderListening&) = delete;
    ScreenReaderListening& operator=(const ScreenReaderListening&) = delete;
};
