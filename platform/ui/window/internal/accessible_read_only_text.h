#pragma once
// The text interface of an accessible object that shows one line a user cannot edit (a drop-down
// list's entry, the time an arrow steps): the whole line is its text and, as the control shows
// it highlighted, its one selection, with no caret of its own. Screen readers that take an
// object's shown text from the text interface (Orca does, for spin buttons and for combo boxes
// with no list below them) read this line; a text change told with the whole new line selected
// is spoken as it is.
//
//   class Arrow final : public QAccessibleWidget, public AccessibleReadOnlyText {
//       QString ShownText() const override { return "17:24"; }
//   };
//   // characterCount() == 5, text(0, 5) == "17:24", selection(0) == 0..5

#include <QAccessibleTextInterface>
#include <QRect>
#include <QString>

#include <algorithm>

class AccessibleReadOnlyText : public QAccessibleTextInterface {
public:
    // The line as it is now.
    virtual QString ShownText() const = 0;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = selectionIndex == 0 ? characterCount() : 0;
    }
    int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString line = ShownText();
        // -1 for the end, as assistive technology asks for "to the end".
        const int end = endOffset < 0 ? static_cast<int>(line.size()) : std::min<int>(endOffset, static_cast<int>(line.size()));
        const int start = std::clamp(startOffset, 0, end);
        return line.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(ShownText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run without attributes over the whole line.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};
