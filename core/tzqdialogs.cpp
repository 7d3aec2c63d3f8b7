/*
 * Wraps QFileDialog with a "description|masks" filter string, a 1-based filter index, and its own
 * create and overwrite prompts. Execute copies the properties into a FileDialog, runs it modally,
 * and writes Files, FileName and FilterIndex back only when the user accepts. The show hook is
 * shared by every dialog and runs on each one once its event loop starts.
 */
#include "tzqdialogs.h"

#include "msgbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

namespace {

// One hook is shared by every dialog; when it is empty, nothing runs.
std::function<void(QFileDialog *)> g_showHook;

// One mask made case-insensitive for QFileDialog: every letter becomes a set of both cases.
QString caseless(const QString &mask)
{
    // "*" also matches names with no extension.
    if (mask == QLatin1String("*.*"))
        return QStringLiteral("*");
    QString out;
    for (const QChar c : mask) {
        // A letter with no case difference is kept as it is. For example, "*.htm" becomes
        // "*.[hH][tT][mM]".
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

QStringList splitMasks(const QString &masks)
{
    QStringList out;
    // Semicolons, commas and whitespace all separate masks, and empty parts are dropped: "*.htm;
    // *.html" gives two masks.
    for (const QString &m : masks.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts))
        out.append(m);
    return out;
}

// The dialog with the two prompts: they run when the user confirms, so "Ne" leaves the
// dialog open for another choice.
class FileDialog : public QFileDialog
{
public:
    FileDialog(QWidget *parent, bool save, unsigned options) : QFileDialog(parent), m_save(save), m_options(options) {}

    QStringList chosen;

    void accept() override
    {
        const QStringList files = selectedFiles();
        // The prompts apply only when a single file is chosen.
        if (files.size() == 1) {
            const QFileInfo fi(files.first());
            // The prompt appears only when the file's folder exists. Answering no returns without
            // accepting, so the dialog stays open.
            if (!m_save && (m_options & TZqFileDialog::ofCreatePrompt) && !fi.exists() && QFileInfo(fi.absolutePath()).isDir()) {
                const QString text = QCoreApplication::translate("TZqFileDialog", "%1\nTento soubor neexistuje.\nChcete jej vytvořit?")
                                         .arg(QDir::toNativeSeparators(fi.filePath()));
                if (MsgBox::confirmYesNo(text, this) == MsgBox::mrYes) {
                    chosen = files;
                    QDialog::accept();
                }
                return;
            }
            if (m_save && (m_options & TZqFileDialog::ofOverwritePrompt) && fi.isFile()) {
                const QString text = QCoreApplication::translate("TZqFileDialog", "Soubor: %1 existuje. Přepsat?").arg(fi.filePath());
                if (MsgBox::confirmYesNo(text, this) == MsgBox::mrYes) {
                    chosen = files;
                    QDialog::accept();
                }
                return;
            }
        }
        // Execute reads this list, not selectedFiles.
        chosen = files;
        QFileDialog::accept();
    }

private:
    bool m_save;
    unsigned m_options;
};

} // namespace

QStringList TZqFileDialog::NameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts come in pairs, and a trailing description without masks is ignored. For example,
    // "Text|*.txt|All|*.*" gives "Text (*.[tT][xX][tT])" and "All (*)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList masks;
        for (const QString &m : splitMasks(parts.at(i + 1)))
            masks.append(caseless(m));
        if (masks.isEmpty())
            masks.append(QStringLiteral("*"));
        out.append(parts.at(i) + QStringLiteral(" (") + masks.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return out;
}

void TZqFileDialog::SetShowHook(std::function<void(QFileDialog *)> hook)
{
    g_showHook = std::move(hook);
}

bool TZqFileDialog::Execute(QWidget *parent)
{
    FileDialog dlg(parent, m_save, Options);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setOption(QFileDialog::DontConfirmOverwrite); // the prompt is our own
    dlg.setOption(QFileDialog::HideNameFilterDetails);
    dlg.setAcceptMode(m_save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (m_save)
        dlg.setFileMode(QFileDialog::AnyFile);
    else
        dlg.setFileMode((Options & ofAllowMultiSelect) ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (!Title.isEmpty())
        dlg.setWindowTitle(Title);
    const QStringList filters = NameFilters(Filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // FilterIndex is clamped: 0 or less selects the first filter, and a value past the end
        // selects the last.
        dlg.selectNameFilter(filters.value(qBound(1, FilterIndex, int(filters.size())) - 1));
    }
    const QFileInfo name(FileName);
    QString folder = InitialDir;
    // When no initial folder is set, an absolute FileName supplies its own folder.
    if (folder.isEmpty() && name.isAbsolute())
        folder = name.absolutePath();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dlg.setDirectory(folder);
    if (!FileName.isEmpty())
        dlg.selectFile(name.fileName());
    if (g_showHook)
        QTimer::singleShot(0, &dlg, [&dlg] { g_showHook(&dlg); });
    // An accepted dialog with an empty list counts as cancelled, and nothing is written back.
    if (dlg.exec() != QDialog::Accepted || dlg.chosen.isEmpty())
        return false;
    Files = dlg.chosen;
    FileName = Files.first();
    if (!filters.isEmpty())
        FilterIndex = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
    if (FilterIndex < 1)
        FilterIndex = 1;
    return true;
}
