#pragma once
// The drop-down list of dialog templates: Qt's non-editable combo box, whose typed search
// also finds an entry by any part of its text. Typing selects, as Qt's list does, the next
// entry whose text starts with the letters typed so far (letters typed within the
// application's keyboard-input interval add up); when none does, it selects the first entry
// in list order that contains them anywhere, ignoring case: "japan" finds "Kyoto, Japan".
// The same holds in the open list. A list filled with SetEntries asks the program's search
// instead (ListSearch in platform/core/list_search.h). The interval is measured between the
// keys' own stamps from the window system, so every list pauses alike however late the
// program takes a key; keys without a stamp are timed on the timers' time source
// (CurrentTimeSource in platform/ui/window/timers.h): the monotonic clock
// in the program, a test's manual time in a test. Internal to platform/ui.

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

#include "platform/core/list_search.h"

class QHelpEvent;
class TimeSource;

class SearchingComboBox : public QComboBox {
public:
    // `style`, when given, is the combo box's own style (not owned).
    explicit SearchingComboBox(QWidget* parent, QStyle* style = nullptr);

    // Replaces the entries, in their order, with nothing selected; typing then selects what
    // `search` finds.
    void SetEntries(const QStringList& texts, std::shared_ptr<const ListSearch> search);

    // How many rows the list drops to, for `rows` that its template gives it: a list of
    // LongListEntries or more drops to LongListRows at least (as many as the screen holds).
    static constexpr int LongListEntries = 500;
    static constexpr int LongListRows = 200;
    int RowsToDrop(int rows) const;

protected:
    // Takes the open list's keys and tooltips; again after setView gives the box another list.
    void WatchView();
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override; // the open list's keys and tooltips

private:
    // Adds the letters of a key stamped `stamp` (0: none) to what is typed so far, or starts
    // again after the interval; true when they start a new search.
    bool NoteTyped(const QString& letters, unsigned long stamp);
    // The row Qt's own type-ahead of a list selects from row `from` (-1: none) for the letters
    // typed so far: the first entry, from `from` on and round from the top, whose text starts
    // with them, ignoring case; a new search (or one more of a letter typed again and again)
    // begins at the entry after `from`. -1 when none does.
    int PrefixSearchResult(int from, bool newSearch) const;
    // Where the search moves from row `before`, the prefix search having left it at `after`:
    // `after` when the prefix search found an entry, else the first entry containing the
    // letters; -1 to stay.
    int SearchResult(int before, int after) const;
    // The tooltip of the open list's entry under the pointer: the program's note on it. False
    // when the list has no search of the program's.
    bool ShowEntryNote(const QHelpEvent* event);
    // The entry the program's search finds for the letters typed so far; -1 to stay (with a
    // beep when it finds none).
    int RankedSearchResult(int before) const;
    bool Ranked() const { return Search != nullptr; }
    // Whether what is typed so far is one letter again and again ("kkk"); not for nothing typed.
    bool OneLetterRun() const;
    // True while letters typed within the keyboard-input interval add up.
    bool Searching(unsigned long stamp) const;
    // Whether a key stamped `stamp` comes within the keyboard-input interval of the last: by
    // the two keys' stamps when both have one, else on the time source in force.
    bool WithinInterval(unsigned long stamp) const;

    QString Typed;
    std::shared_ptr<const ListSearch> Search; // null: the list's own type-ahead
    const TimeSource* LastKeySource = nullptr; // what timed the last key; null before the first
    std::chrono::milliseconds LastKeyAt {0};   // on that source
    unsigned long LastKeyStamp = 0;            // the window system's stamp of the last key; 0: none
};
