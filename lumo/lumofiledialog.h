#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The open and save dialogs of the companion editor, behind one small interface so that
// the dialog implementation can be swapped in one place. Filter: text files, all files.
namespace LumoFileDialog {

// Several files may be chosen; every chosen file must exist. Empty when cancelled.
QStringList OpenFiles(QWidget *parent);
// The chosen name (its folder must exist), or empty when cancelled. The dialog does not
// ask about replacing: the caller does.
QString SaveFile(QWidget *parent, const QString &proposal);

// Tests: answers in place of the dialogs (save: true for Save, proposal: the offered name).
using Answerer = std::function<QStringList(bool save, const QString &proposal)>;
void setAnswerer(Answerer answerer);

} // namespace LumoFileDialog
