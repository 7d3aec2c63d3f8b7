#include "tzqdialogs.h"

#include "guarded.h"
#include "msgbox.h"

#include <QAbstractItemView>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QTreeView>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace {

std::function<void(QFileDialog *)> g_showHook;

// One mask made case-insensitive for QFileDialog: every letter becomes a set of both cases.
QString caseless(const QString &mask)
{
    if (mask == QLatin1String("*.*"))
        return QStringLiteral("*");
    QString out;
    for (const QChar c : mask) {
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
    for (const QString &m : masks.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts))
        out.append(m);
    return out;
}

// The names typed into the file name box, as full paths: one name, or several each in
// double quotes. Empty when nothing is typed.
QStringList typedNames(const QString &text, const QDir &folder)
{
    QStringList names;
    if (!text.contains(QLatin1Char('"'))) {
        if (!text.trimmed().isEmpty())
            names << text.trimmed();
    } else {
        const QStringList parts = text.split(QLatin1Char('"'));
        for (int i = 1; i < parts.size(); i += 2)
            if (!parts.at(i).isEmpty())
                names << parts.at(i);
    }
    QStringList paths;
    for (const QString &name : names)
        paths << QDir::cleanPath(folder.absoluteFilePath(name));
    return paths;
}

// A size under one kilobyte in the interface's words: Czech says "1 bajt", "2 bajty" to
// "4 bajty" and "bajtů" for every other count (0, 5 and on, 11, 22 ...), which the toolkit's
// own size text does not know.
QString byteCount(qint64 bytes)
{
    const QString number = QLocale().toString(bytes);
    if (bytes == 1)
        return QCoreApplication::translate("TZqFileDialog", "%1 bajt").arg(number);
    if (bytes >= 2 && bytes <= 4)
        return QCoreApplication::translate("TZqFileDialog", "%1 bajty").arg(number);
    return QCoreApplication::translate("TZqFileDialog", "%1 bajtů").arg(number);
}

// The list of the dialog in the interface's language: the toolkit's model writes sizes and
// times in the system's locale, whatever language the program speaks.
class LocaleColumns : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
        if (files && role == Qt::DisplayRole && (index.column() == 1 || index.column() == 3)) {
            const QFileInfo info = files->fileInfo(mapToSource(index));
            if (index.column() == 3)
                return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
            if (info.isFile())
                return info.size() < 1024 ? byteCount(info.size()) : QLocale().formattedDataSize(info.size());
        }
        return QIdentityProxyModel::data(index, role);
    }
    // The model sorts itself (a click on a column header).
    void sort(int column, Qt::SortOrder order) override
    {
        if (sourceModel())
            sourceModel()->sort(column, order);
    }
};

// The detail view's columns at the width of their texts, the name column taking the room
// that is left, also when the dialog is made narrower or wider: the last column stretched
// to the room would lose its date to a name column fitted to an earlier width.
void fitColumns(QFileDialog *dialog)
{
    auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!tree || !tree->model())
        return;
    QHeaderView *header = tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < header->count(); ++c)
        header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
}

// Once per run of the dialog, as soon as the file list shows the folder's entries in their order
// (the folder is listed in the background, in batches on a busy machine, and sorted
// after each: the first entry is known only once the listing of the folder is done,
// or an idle moment or a folder change tries again): the list takes the focus, its
// first entry the keyboard cursor, and a Space press selects that entry.
void focusListOnceListed(QFileDialog *dialog)
{
    auto listed = std::make_shared<bool>(false);
    if (auto *model = dialog->findChild<QFileSystemModel *>())
        QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog, Guarded([dialog, listed](const QString &path) {
            if (QDir(path) == dialog->directory())
                *listed = true;
        }));
    QElapsedTimer shown;
    shown.start();
    auto seen = std::make_shared<QString>();
    auto *idle = new QTimer(dialog);
    idle->setInterval(50);
    QObject::connect(idle, &QTimer::timeout, dialog, Guarded([dialog, idle, listed, shown, seen] {
        QAbstractItemView *list = nullptr;
        for (QAbstractItemView *v : dialog->findChildren<QAbstractItemView *>())
            if (v->isVisible() && (v->objectName() == QLatin1String("listView") || v->objectName() == QLatin1String("treeView")))
                list = v;
        if (!list || !list->model() || list->model()->rowCount(list->rootIndex()) == 0)
            return;
        // A listing whose end was not reported (a folder changed meanwhile) counts as done
        // after a while, so the list still gets the focus.
        if (!*listed && shown.elapsed() < 3000)
            return;
        // The end of the listing is reported before its last entries are sorted in: the
        // list must also look the same in two turns in a row.
        const QModelIndex top = list->model()->index(0, 0, list->rootIndex());
        const QString state = QString::number(list->model()->rowCount(list->rootIndex())) + QLatin1Char('/')
                              + top.data().toString();
        if (*seen != state) {
            *seen = state;
            return;
        }
        idle->stop();
        list->setFocus();
        list->selectionModel()->setCurrentIndex(list->model()->index(0, 0, list->rootIndex()), QItemSelectionModel::NoUpdate);
        QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        QCoreApplication::postEvent(list, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    }));
    idle->start();
}

// The dialog with the two prompts: they run when the user confirms, so "Ne" leaves the
// dialog open for another choice.
class FileDialog : public QFileDialog
{
public:
    FileDialog(QWidget *parent, bool save, unsigned options) : QFileDialog(parent), m_save(save), m_options(options) {}

    QStringList chosen;
    std::function<bool()> closeQuery;

    void accept() override
    {
        // What the user typed wins over the list's selection, which holds only the names
        // that the filter shows: "a.htm" "c.txt" under the HTM filter opens both.
        QStringList files;
        if (auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit")); edit && fileMode() == ExistingFiles)
            files = typedNames(edit->text(), directory());
        if (files.isEmpty())
            files = selectedFiles();
        if (closeQuery && !closeQuery())
            return;
        if (files.size() == 1) {
            const QFileInfo fi(files.first());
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
        chosen = files;
        QFileDialog::accept();
    }

private:
    bool m_save;
    unsigned m_options;
};

} // namespace

namespace {
QSize screenSize()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->geometry().size();
    return QSize(1024, 768);
}
} // namespace

int TZqFileDialog::Width() const
{
    if (!AutoSize)
        return m_width;
    const int sw = screenSize().width();
    return sw - sw / 6;
}

int TZqFileDialog::Height() const
{
    if (!AutoSize)
        return m_height;
    const int sh = screenSize().height();
    return sh - sh / 4;
}

QRect TZqFileDialog::DialogRect(const QSize &screen) const
{
    const int w = AutoSize ? screen.width() - screen.width() / 6 : m_width;
    const int h = AutoSize ? screen.height() - screen.height() / 4 : m_height;
    return QRect((screen.width() - w) / 2, (screen.height() - h) / 3, w, h);
}

QStringList TZqFileDialog::NameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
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
        dlg.selectNameFilter(filters.value(qBound(1, FilterIndex, int(filters.size())) - 1));
    }
    const QFileInfo name(FileName);
    QString folder = InitialDir;
    if (folder.isEmpty() && name.isAbsolute())
        folder = name.absolutePath();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dlg.setDirectory(folder);
    if (!FileName.isEmpty())
        dlg.selectFile(name.fileName());
    if (!DefBtnCaption.isEmpty())
        dlg.setLabelText(QFileDialog::Accept, DefBtnCaption);
    if (!FilterLabelCaption.isEmpty())
        dlg.setLabelText(QFileDialog::FileType, FilterLabelCaption);
    dlg.setProxyModel(new LocaleColumns(&dlg));
    if (auto *files = dlg.findChild<QFileSystemModel *>())
        QObject::connect(files, &QFileSystemModel::directoryLoaded, &dlg, Guarded([&dlg] { fitColumns(&dlg); }));
    QTimer::singleShot(0, &dlg, Guarded([&dlg] { fitColumns(&dlg); }));
    if (ActiveStyle == asReport)
        dlg.setViewMode(QFileDialog::Detail);
    if (OnCloseQuery)
        dlg.closeQuery = [this] {
            bool canClose = true;
            OnCloseQuery(this, canClose);
            return canClose;
        };
    // Placed on the screen the dialog opens on; move() keeps Qt from centring it over the parent.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(QPoint(0, 0), screenSize());
    const QRect rect = DialogRect(area.size()).translated(area.topLeft());
    dlg.resize(rect.size());
    dlg.move(rect.topLeft());
    if (ActiveControl == acListView)
        focusListOnceListed(&dlg);
    if (g_showHook)
        QTimer::singleShot(0, &dlg, Guarded([&dlg] { g_showHook(&dlg); }));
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
