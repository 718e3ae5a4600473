#include "platform/ui/dialog/internal/list_search.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <chrono>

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

// Lower case without accents and apostrophes, any other mark between words one blank, as a
// user types a name: "São Paulo" -> "sao paulo", "St. Petersburg" -> "st petersburg",
// "Xi'an" -> "xian", "Port-au-Prince" -> "port au prince", "GMT+5" -> "gmt 5".
QString Folded(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing || c == u'\'' || c == QChar(0x2019))
            continue;
        if (c.isLetterOrNumber() || c == u'\n')
            folded += c.toLower();
        else if (!folded.isEmpty() && !folded.endsWith(u' ') && !folded.endsWith(u'\n'))
            folded += u' ';
    }
    return folded;
}

// Whether a word of the key starts with the letters: at the key's start or after a character
// that is no letter or digit ("ho chi" in "ho chi minh city", "japan" in "kyoto, japan").
// With WordEnd::Needed the letters must also end a word ("india" in "mumbai, india").
enum class WordEnd { Any, Needed };
bool WordStarts(const QString& key, const QString& letters, WordEnd end = WordEnd::Any)
{
    for (qsizetype at = key.indexOf(letters); at >= 0; at = key.indexOf(letters, at + 1)) {
        if (at > 0 && key.at(at - 1).isLetterOrNumber())
            continue;
        const qsizetype after = at + letters.size();
        if (end == WordEnd::Any || after == key.size() || !key.at(after).isLetterOrNumber())
            return true;
    }
    return false;
}

}

SearchingComboBox::SearchingComboBox(QWidget* parent, QStyle* style) : QComboBox(parent)
{
    // The style is set before the list's view exists: the view's scroll bars follow the style
    // the combo box has when the view is made.
    if (style)
        setStyle(style);
    view()->installEventFilter(this);
}

void SearchingComboBox::SetEntries(const std::vector<Entry>& entries)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(entries.size()));
    TextKeys.clear();
    TextKeys.reserve(static_cast<qsizetype>(entries.size()));
    OtherKeys.clear();
    OtherKeys.reserve(static_cast<qsizetype>(entries.size()));
    Ranks.clear();
    Ranks.reserve(entries.size());
    for (const Entry& entry : entries) {
        texts.push_back(entry.Text);
        TextKeys.push_back(Folded(entry.Text));
        OtherKeys.push_back(Folded(entry.OtherNames));
        Ranks.push_back(entry.Rank);
    }
    clear();
    addItems(texts);
    setCurrentIndex(-1);
}

int SearchingComboBox::RankedSearchResult(int before) const
{
    const QString letters = Folded(Typed);
    // A place whose name starts so comes first ("yo" is Yokohama rather than New York), then
    // one with a later word that does (its country: "japan"), then one whose other names do
    // ("bombay"); among each, the highest rank, and of equal ranks the first.
    // Above all, a word that is just what was typed: "india" is India, not Indianapolis.
    enum class Fit { WholeWord, NameStart, LaterWord, OtherName };
    auto fits = [this, &letters](int row, Fit fit) {
        switch (fit) {
        case Fit::WholeWord: return WordStarts(TextKeys[row], letters, WordEnd::Needed);
        case Fit::NameStart: return TextKeys[row].startsWith(letters);
        case Fit::LaterWord: return WordStarts(TextKeys[row], letters);
        case Fit::OtherName: return WordStarts(OtherKeys[row], letters);
        }
        return false;
    };
    // Letters that fold to nothing ("@") find no word; they are looked for as they are, below.
    for (Fit fit : {Fit::WholeWord, Fit::NameStart, Fit::LaterWord, Fit::OtherName}) {
        if (letters.trimmed().isEmpty())
            break;
        int found = -1;
        for (int row = 0; row < static_cast<int>(TextKeys.size()); ++row)
            if (fits(row, fit) && (found < 0 || Ranks[row] > Ranks[found]))
                found = row;
        if (found >= 0)
            return found == before ? -1 : found;
    }
    // A run of one letter ("kkk") steps through what the letter finds, highest rank first.
    if (letters.size() > 1 && letters.back().isLetterOrNumber() && letters.count(letters.back()) == letters.size()) {
        std::vector<int> rows;
        for (int row = 0; row < static_cast<int>(TextKeys.size()); ++row)
            if (WordStarts(TextKeys[row], QString(letters.back())))
                rows.push_back(row);
        std::stable_sort(rows.begin(), rows.end(), [this](int a, int b) { return Ranks[a] > Ranks[b]; });
        if (!rows.empty())
            return rows[static_cast<std::size_t>(letters.size() - 1) % rows.size()];
    }
    for (int row = 0; row < count(); ++row)
        if (itemText(row).contains(Typed, Qt::CaseInsensitive))
            return row == before ? -1 : row;
    return -1;
}

bool SearchingComboBox::WithinInterval() const
{
    const TimeSource& source = CurrentTimeSource();
    if (LastKeySource != &source)
        return false;
    const std::chrono::milliseconds since = source.Now() - LastKeyAt;
    return since >= std::chrono::milliseconds(0) && since <= std::chrono::milliseconds(QApplication::keyboardInputInterval());
}

bool SearchingComboBox::NoteTyped(const QString& letters)
{
    const bool addsUp = WithinInterval();
    if (addsUp)
        Typed += letters;
    else
        Typed = letters;
    const TimeSource& source = CurrentTimeSource();
    LastKeySource = &source;
    LastKeyAt = source.Now();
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

bool SearchingComboBox::Searching() const { return !Typed.isEmpty() && WithinInterval(); }

void SearchingComboBox::keyPressEvent(QKeyEvent* event)
{
    // In a ranked list a blank within a search is part of it ("ho chi"); else it opens the list.
    const bool blankInSearch = Ranked() && Searching() && event->text() == QStringLiteral(" ")
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const QString letters = blankInSearch ? QStringLiteral(" ") : SearchLetters(event, false);
    const int before = currentIndex();
    if (Ranked() && !letters.isEmpty()) {
        NoteTyped(letters);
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
    const bool newSearch = NoteTyped(letters);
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
    if (watched != view() || event->type() != QEvent::KeyPress)
        return QComboBox::eventFilter(watched, event);
    const QString letters = SearchLetters(static_cast<QKeyEvent*>(event), true);
    if (letters.isEmpty())
        return QComboBox::eventFilter(watched, event);
    // The list's own handling of such a key is its prefix search: run it here (on the time
    // source's clock), then look on.
    QAbstractItemView* list = view();
    const int before = list->currentIndex().row();
    if (Ranked()) {
        NoteTyped(letters);
        const int found = RankedSearchResult(before);
        if (found >= 0)
            list->setCurrentIndex(model()->index(found, modelColumn(), rootModelIndex()));
        return true;
    }
    const bool newSearch = NoteTyped(letters);
    const int prefixFound = PrefixSearchResult(before, newSearch);
    if (prefixFound >= 0 && prefixFound != before)
        list->setCurrentIndex(model()->index(prefixFound, modelColumn(), rootModelIndex()));
    const int found = SearchResult(before, list->currentIndex().row());
    if (found >= 0 && found != list->currentIndex().row())
        list->setCurrentIndex(model()->index(found, modelColumn(), rootModelIndex()));
    return true;
}
