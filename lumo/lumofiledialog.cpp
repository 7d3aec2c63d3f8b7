#include "lumofiledialog.h"

#include "tzqdialogs.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace LumoFileDialog {

namespace {
Answerer &answerer()
{
    static Answerer a;
    return a;
}

QString filter()
{
    return QCoreApplication::translate("TMainForm", "Textové soubory (*.txt)|*.txt|Všechny soubory (*.*)|*.*");
}

// Both dialogs open at 5/6 x 3/4 of the screen (667 x 450 where the screen is not known).
void sizeFromScreen(TZqFileDialog &d)
{
    d.AutoSize = true;
    d.SetWidth(667);
    d.SetHeight(450);
}

// The window's two dialogs: each keeps its folder, filter entry and name between uses.
TZqOpenDialog &openDialog()
{
    static TZqOpenDialog d;
    static const bool init = [] {
        sizeFromScreen(d);
        d.Filter = filter();
        d.Options = TZqFileDialog::ofAllowMultiSelect | TZqFileDialog::ofPathMustExist | TZqFileDialog::ofFileMustExist;
        return true;
    }();
    Q_UNUSED(init);
    return d;
}

TZqSaveDialog &saveDialog()
{
    static TZqSaveDialog d;
    static const bool init = [] {
        sizeFromScreen(d);
        d.Filter = filter();
        // Replacing is asked by the Save As command itself, in its own words.
        d.Options = TZqFileDialog::ofPathMustExist;
        return true;
    }();
    Q_UNUSED(init);
    return d;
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
    TZqOpenDialog &d = openDialog();
    // The dialogs live as long as the process: their file types are read in the language
    // installed when they show, not when they were first made.
    d.Filter = filter();
    if (!d.Execute(parent))
        return {};
    return d.Files;
}

QString SaveFile(QWidget *parent, const QString &proposal)
{
    if (answerer())
        return answerer()(true, proposal).value(0);
    TZqSaveDialog &d = saveDialog();
    // The proposal is a bare name: the dialog stays in the folder of its previous use.
    if (!d.FileName.isEmpty() && d.InitialDir.isEmpty())
        d.InitialDir = QFileInfo(d.FileName).absolutePath();
    d.FileName = proposal;
    d.Filter = filter();
    if (!d.Execute(parent))
        return QString();
    d.InitialDir = QFileInfo(d.FileName).absolutePath();
    return d.FileName;
}

} // namespace LumoFileDialog
