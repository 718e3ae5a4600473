#include "platform/ui/dialog/internal/list_search.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

#include <algorithm>
#include <chrono>

#include "platform/ui/dialog/message_boxes.h"
#include "platform/ui/window/timers.h"

namespace {

// The letters a key types into a search: printable text without Ctrl, Alt or Meta. A space
// opens a closed list instead, so there it types nothing.
QString SearchLetters(const QKeyEvent* event, bool listOpen)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const QString text = event->text();
    if (text.isEmpty() || (!listOpen && text == QStringLiteral(" ")))
        return {};
    for (QChar c : text)
        if (!c.isPrint())
            return {};
    return text;
}

}

SearchingComboBox::SearchingComboBox(QWidget* parent, QStyle* style) : QComboBox(parent)
{
    // The style is set before the list's view exists: the view's scroll bars follow the style
    // the combo box has when the view is made.
    if (style)
        setStyle(style);
    WatchView();
}

void SearchingComboBox::WatchView()
{
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
}

bool SearchingComboBox::ShowEntryNote(const QHelpEvent* event)
{
    if (!Search)
        return false;
    const QModelIndex index = view()->indexAt(event->pos());
    const QString note = index.isValid() ? QString::fromStdString(Search->EntryNote(index.row())) : QString();
    if (note.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), note, view()->viewport(), view()->visualRect(index));
    return true;
}

void SearchingComboBox::SetEntries(const QStringList& texts, std::shared_ptr<const ListSearch> search)
{
    Search = std::move(search);
    clear();
    addItems(texts);
    setCurrentIndex(-1);
}

int SearchingComboBox::RowsToDrop(int rows) const
{
    // A list of thousands opens as tall as the screen lets it (Qt keeps the popup on the
    // screen), not on the few rows a template gives a short one.
    return count() >= LongListEntries ? std::max(rows, LongListRows) : rows;
}

int SearchingComboBox::RankedSearchResult(int before) const
{
    const int found = Search->Find(Typed.toStdString());
    // Letters that find nothing are said once, with the beep of a refused key.
    if (found < 0)
        MessageBeep(0);
    return found == before ? -1 : found;
}

bool SearchingComboBox::WithinInterval(unsigned long stamp) const
{
    const std::chrono::milliseconds interval(QApplication::keyboardInputInterval());
    // Keys the window system stamped are timed by their stamps: the pause is the user's, also
    // when the program took the keys late (a screen reader asking it about the list, a search
    // of thousands of places), which on the time source would read as keys typed together.
    if (stamp != 0 && LastKeyStamp != 0) {
        const auto since = std::chrono::milliseconds(static_cast<uint32_t>(stamp - LastKeyStamp));
        return since <= interval;
    }
    const TimeSource& source = CurrentTimeSource();
    if (LastKeySource != &source)
        return false;
    const std::chrono::milliseconds since = source.Now() - LastKeyAt;
    return since >= std::chrono::milliseconds(0) && since <= interval;
}

bool SearchingComboBox::NoteTyped(const QString& letters, unsigned long stamp)
{
    const bool addsUp = WithinInterval(stamp);
    if (addsUp)
        Typed += letters;
    else
        Typed = letters;
    const TimeSource& source = CurrentTimeSource();
    LastKeySource = &source;
    LastKeyAt = source.Now();
    LastKeyStamp = stamp;
    return !addsUp;
}

int SearchingComboBox::PrefixSearchResult(int from, bool newSearch) const
{
    const int rows = count();
    if (rows == 0 || Typed.isEmpty())
        return -1;
    const bool oneLetter = Typed.size() > 1 && OneLetterRun();
    int start = from >= 0 && from < rows ? from : 0;
    if ((newSearch && from >= 0) || oneLetter)
        start = (start + 1) % rows;
    for (int step = 0; step < rows; ++step) {
        const int row = (start + step) % rows;
        const bool enabled = model()->flags(model()->index(row, modelColumn(), rootModelIndex())) & Qt::ItemIsEnabled;
        if (enabled && itemText(row).startsWith(Typed, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

int SearchingComboBox::SearchResult(int before, int after) const
{
    if (after != before)
        return after;
    // A run of one repeated letter ("kkk") that begins no entry keeps an entry that starts
    // with the letter.
    const bool oneLetter = OneLetterRun();
    const QString prefix = oneLetter ? QString(Typed.back()) : Typed;
    if (before >= 0 && itemText(before).startsWith(prefix, Qt::CaseInsensitive))
        return -1;
    for (int row = 0; row < count(); ++row)
        if (itemText(row).contains(Typed, Qt::CaseInsensitive))
            return row == before ? -1 : row;
    return -1;
}

bool SearchingComboBox::OneLetterRun() const { return Typed.count(Typed.back()) == Typed.size(); }

bool SearchingComboBox::Searching(unsigned long stamp) const { return !Typed.isEmpty() && WithinInterval(stamp); }

void SearchingComboBox::keyPressEvent(QKeyEvent* event)
{
    // In a ranked list a blank within a search is part of it ("ho chi"); else it opens the list.
    const bool blankInSearch = Ranked() && Searching(event->timestamp()) && event->text() == QStringLiteral(" ")
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QString letters = blankInSearch ? QStringLiteral(" ") : SearchLetters(event, false);
    const int before = currentIndex();
    if (Ranked() && !letters.isEmpty()) {
        NoteTyped(letters, event->timestamp());
        const int found = RankedSearchResult(before);
        if (found >= 0)
            setCurrentIndex(found);
        return;
    }
    if (letters.isEmpty()) {
        QComboBox::keyPressEvent(event);
        return;
    }
    // Qt's own type-ahead is run here rather than by QComboBox, on the time source's clock.
    // As Qt's does, an entry its prefix search moves to is the user's choice (activated).
    const bool newSearch = NoteTyped(letters, event->timestamp());
    const int prefixFound = PrefixSearchResult(before, newSearch);
    if (prefixFound >= 0 && prefixFound != before) {
        setCurrentIndex(prefixFound);
        emit activated(prefixFound);
        emit textActivated(itemText(prefixFound));
    }
    const int found = SearchResult(before, currentIndex());
    if (found >= 0 && found != currentIndex())
        setCurrentIndex(found);
}

bool SearchingComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: a list that setView replaces sends its last events while it is half
    // destroyed, when its viewport must not be asked for.
    if (event->type() == QEvent::ToolTip && watched == view()->viewport())
        return ShowEntryNote(static_cast<QHelpEvent*>(event)) || QComboBox::eventFilter(watched, event);
    if (watched != view() || event->type() != QEvent::KeyPress)
        return QComboBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString letters = SearchLetters(key, true);
    if (letters.isEmpty())
        return QComboBox::eventFilter(watched, event);
    // The list's own handling of such a key is its prefix search: run it here (on the time
    // source's clock), then look on.
    QAbstractItemView* list = view();
    const int before = list->currentIndex().row();
    if (Ranked()) {
        NoteTyped(letters, key->timestamp());
        const int found = RankedSearchResult(before);
        if (found >= 0)
            list->setCurrentIndex(model()->index(found, modelColumn(), rootModelIndex()));
        return true;
    }
    const bool newSearch = NoteTyped(letters, key->timestamp());
    const int prefixFound = PrefixSearchResult(before, newSearch);
    if (prefixFound >= 0 && prefixFound != before)
        list->setCurrentIndex(model()->index(prefixFound, modelColumn(), rootModelIndex()));
    const int found = SearchResult(before, list->currentIndex().row());
    if (found >= 0 && found != list->currentIndex().row())
        list->setCurrentIndex(model()->index(found, modelColumn(), rootModelIndex()));
    return true;
}
