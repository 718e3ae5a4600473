#include "platform/ui/list_search.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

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
    view()->installEventFilter(this);
}

void SearchingComboBox::NoteTyped(const QString& letters)
{
    if (!SinceLastKey.isValid() || SinceLastKey.elapsed() > QApplication::keyboardInputInterval())
        Typed = letters;
    else
        Typed += letters;
    SinceLastKey.restart();
}

int SearchingComboBox::SearchResult(int before, int after) const
{
    if (after != before)
        return after;
    // Qt searches a run of one repeated letter ("kkk") as that letter, stepping on.
    const bool oneLetter = Typed.count(Typed.back()) == Typed.size();
    const QString prefix = oneLetter ? QString(Typed.back()) : Typed;
    if (before >= 0 && itemText(before).startsWith(prefix, Qt::CaseInsensitive))
        return -1;
    for (int row = 0; row < count(); ++row)
        if (itemText(row).contains(Typed, Qt::CaseInsensitive))
            return row == before ? -1 : row;
    return -1;
}

void SearchingComboBox::keyPressEvent(QKeyEvent* event)
{
    const QString letters = SearchLetters(event, false);
    const int before = currentIndex();
    QComboBox::keyPressEvent(event);
    if (letters.isEmpty())
        return;
    NoteTyped(letters);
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
    // The list's own handling of such a key is its prefix search: run it here, then look on.
    QAbstractItemView* list = view();
    const int before = list->currentIndex().row();
    list->keyboardSearch(letters);
    NoteTyped(letters);
    const int found = SearchResult(before, list->currentIndex().row());
    if (found >= 0 && found != list->currentIndex().row())
        list->setCurrentIndex(model()->index(found, modelColumn(), rootModelIndex()));
    return true;
}
