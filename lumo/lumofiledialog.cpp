#include "lumofiledialog.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace LumoFileDialog {

namespace {
Answerer &answerer()
{
    static Answerer a;
    return a;
}

QString filter()
{
    return QCoreApplication::translate("TMainForm", "Textové soubory (*.txt)") + QStringLiteral(";;")
        + QCoreApplication::translate("TMainForm", "Všechny soubory (*)");
}

// The folder of the previous use, so each dialog starts where the last one ended.
QString &lastDir()
{
    static QString dir;
    return dir;
}
} // namespace

void setAnswerer(Answerer a)
{
    answerer() = std::move(a);
}

QStringList OpenFiles(QWidget *parent)
{
    if (answerer())
        return answerer()(false, QString());
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilter(filter());
    if (!lastDir().isEmpty())
        dialog.setDirectory(lastDir());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    lastDir() = dialog.directory().absolutePath();
    return dialog.selectedFiles();
}

QString SaveFile(QWidget *parent, const QString &proposal)
{
    if (answerer())
        return answerer()(true, proposal).value(0);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter());
    // Replacing is asked by the Save As command itself, in its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!lastDir().isEmpty())
        dialog.setDirectory(lastDir());
    dialog.selectFile(proposal);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    lastDir() = dialog.directory().absolutePath();
    return dialog.selectedFiles().value(0);
}

} // namespace LumoFileDialog
