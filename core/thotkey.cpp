/*
 * An edit box that records a key chord instead of text. It takes each key press that is not a lone
 * modifier, normalizes it, and stores it as m_hotKey.
 */
#include "thotkey.h"

#include <QKeyEvent>

THotKey::THotKey(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
}

TShortCut THotKey::Normalize(TShortCut shortCut)
{
    if (shortCut == 0)
        return 0;
    // Shift alone is no modifier of its own: it gives way to Alt.
    if ((shortCut & (scCtrl | scAlt)) == 0)
        shortCut = (shortCut & ~scShift) | scAlt;
    return shortCut;
}

void THotKey::SetHotKey(TShortCut hotKey)
{
    m_hotKey = hotKey;
    setText(ShortCutToText(hotKey));
}

void THotKey::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    // A lone modifier press changes nothing, so the box waits for a real key.
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
        key == Qt::Key_AltGr || key == 0 || key == Qt::Key_unknown)
        return;
    // Plain Tab moves focus as usual; with Ctrl or Alt held it is recorded as the hot key.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Meta is dropped.
    const Qt::KeyboardModifiers mods =
        e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const TShortCut sc = Normalize(KeySequenceToShortCut(QKeySequence(QKeyCombination(mods, Qt::Key(key)))));
    // A key that converts to zero keeps the previous hot key.
    if (sc != 0)
        SetHotKey(sc);
}
