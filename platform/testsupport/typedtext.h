#pragma once

// Typing into a text field as the user does, for the tests that check that every character
// reaches the document as typed: the characters a Czech page is written with that the
// toolkit's plain text or search could change or drop, and a field's text typed key by key.

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>
#include <QWidget>

namespace TypedText {

// The characters a Czech page is written with that the toolkit's plain text or search could
// change or drop.
inline const QList<QPair<const char *, QChar>> &characters()
{
    static const QList<QPair<const char *, QChar>> list = {
        {"no-break space", QChar(0x00A0)},    {"soft hyphen", QChar(0x00AD)},       {"TAB", QChar(u'\t')},
        {"low double quote", QChar(0x201E)},  {"left double quote", QChar(0x201C)}, {"low single quote", QChar(0x201A)},
        {"left single quote", QChar(0x2018)}, {"en dash", QChar(0x2013)},           {"em dash", QChar(0x2014)},
        {"ellipsis", QChar(0x2026)},
    };
    return list;
}

// Where a click into a field lands (a memo's viewport, a combo box's line edit) and where
// its keys go (the memo itself, the line edit).
inline QWidget *clickTarget(QWidget *field)
{
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        return memo->viewport();
    if (auto *box = qobject_cast<QComboBox *>(field))
        return box->lineEdit();
    return field;
}

inline QWidget *keyTarget(QWidget *field)
{
    if (auto *box = qobject_cast<QComboBox *>(field))
        return box->lineEdit();
    return field;
}

// Types `text` into a field as the user does, after a click into it: each character as the
// key that gives it; a TAB, whose key moves the focus, pasted from the clipboard.
inline void typeInto(QWidget *field, const QString &text)
{
    QTest::mouseClick(clickTarget(field), Qt::LeftButton);
    QWidget *keys = keyTarget(field);
    for (const QChar c : text) {
        if (c == u'\t') {
            QGuiApplication::clipboard()->setText(QString(c));
            QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
        } else if (c.unicode() < 0x80) {
            QTest::keyClick(keys, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, keys, Qt::Key(c.unicode()), QString(c), Qt::NoModifier);
        }
    }
}

// The field's whole text replaced by `text`, typed.
inline void replaceText(QWidget *field, const QString &text)
{
    QTest::mouseClick(clickTarget(field), Qt::LeftButton);
    QTest::keyClick(keyTarget(field), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(keyTarget(field), Qt::Key_Delete);
    typeInto(field, text);
}

// The columns "field" (a number of the test's own) and "character": one row for every field
// and every character.
inline void addFieldRows(const QList<QPair<const char *, int>> &fields)
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QChar>("character");
    for (const auto &[fieldName, field] : fields)
        for (const auto &[charName, c] : characters())
            QTest::addRow("%s: %s", fieldName, charName) << field << c;
}

// The columns "key" and "modifiers": Alt keys that no command and no menu of either program
// owns, with a digit, punctuation and a letter, with and without Shift.
inline void addUnownedAltRows()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Alt+1") << int(Qt::Key_1) << int(Qt::AltModifier);
    QTest::newRow("Alt+Shift+1") << int(Qt::Key_Exclam) << int(Qt::AltModifier | Qt::ShiftModifier);
    QTest::newRow("Alt+period") << int(Qt::Key_Period) << int(Qt::AltModifier);
    QTest::newRow("Alt+Shift+comma") << int(Qt::Key_Less) << int(Qt::AltModifier | Qt::ShiftModifier);
    QTest::newRow("Alt+Q") << int(Qt::Key_Q) << int(Qt::AltModifier);
    QTest::newRow("Alt+Shift+Q") << int(Qt::Key_Q) << int(Qt::AltModifier | Qt::ShiftModifier);
}

} // namespace TypedText
