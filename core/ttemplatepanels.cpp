/*
 * Turns each template file into a page of tblFiler and acts on a template entry when it is
 * double-clicked. LoadSpeedPanels reads and parses every file at once and collects the problems.
 * The tree itself is built by a factory when its page is first shown; the factory captures the
 * parsed page and the two icons by value. TreeVzorDblClick takes the entry's text from its item,
 * asks SpeedPanel which action it means, and then starts something, opens a file, or wraps the
 * editor's selection. ShellExecute defaults to startThroughDesktop and can be replaced.
 */
#include "ttemplatepanels.h"

#include "appdir.h"
#include "exception.h"
#include "guarded.h"
#include "iconcache.h"
#include "msgbox.h"
#include "speedpanel.h"
#include "storedfile.h"
#include "tmainform.h"
#include "tpagecontrol.h"
#include "trxrichedit.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>

namespace {

// Each item keeps its full template text here; the tooltip shows only the first 200 characters.
constexpr int kTextRole = Qt::UserRole;

void startThroughDesktop(const QString &rawTarget)
{
    const QString target = rawTarget.trimmed();
    if (target.isEmpty())
        return;
    const QUrl url(target);
    // A drive path such as "C:\x" parses with the one-letter scheme "c", so it falls through to
    // the file checks below.
    if (url.isValid() && url.scheme().size() > 1) { // "http://...", "mailto:..."; not "C:"
        QDesktopServices::openUrl(url);
        return;
    }
    const QFileInfo info(target);
    // An executable file is started directly with no arguments. Any other existing path, such as a
    // document or a folder, is opened with its desktop handler.
    if (info.exists() && info.isFile() && info.isExecutable()) {
        QProcess::startDetached(info.absoluteFilePath(), {});
    } else if (info.exists()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    } else {
        // A program name looked up in PATH, started with no arguments.
        QProcess::startDetached(target, {});
    }
}

} // namespace

TTemplatePanels::TTemplatePanels(TMainForm *form) : QObject(form), m_form(form)
{
    setObjectName(QStringLiteral("TemplatePanels"));
    ShellExecute = startThroughDesktop;
}

QList<QIcon> TTemplatePanels::templateImages()
{
    using IconCache::standard;
    return {standard(QStyle::SP_DirIcon),     standard(QStyle::SP_FileIcon),     standard(QStyle::SP_DirOpenIcon),
            standard(QStyle::SP_FileLinkIcon), standard(QStyle::SP_ComputerIcon), standard(QStyle::SP_DriveNetIcon),
            standard(QStyle::SP_DesktopIcon), standard(QStyle::SP_FileDialogContentsView)};
}

QStringList TTemplatePanels::LoadSpeedPanels(const QString &folder)
{
    QStringList problems;
    const QList<QIcon> images = templateImages();
    // An image number in the header that is out of range gives an empty icon instead of an error.
    auto image = [&images](int index) { return index >= 0 && index < images.size() ? images.at(index) : QIcon(); };
    TPageControl *tblFiler = m_form->tblFiler();
    for (const QString &fileName : SpeedPanel::templateFiles(folder)) {
        SpeedPanel::Page page;
        QString error;
        QByteArray bytes;
        const StoredFile::Result read = StoredFile::Read(folder + fileName, StoredFile::kDataBound, bytes);
        if (!read.read()) {
            // A refused read gets its own text; any other failure is the file name followed by the
            // reason.
            problems << (read.refused() ? StoredFile::RefusalText(folder + fileName, read)
                                        : fileName + QStringLiteral(": ") + read.reason);
            continue;
        }
        if (!SpeedPanel::parse(bytes, page, &error)) {
            problems << fileName + QStringLiteral(": ") + error;
            continue;
        }
        // The number is taken when the page is added. With two fixed pages, the first template
        // page gets 3, giving "tab3", "TreeView3" and tag 3.
        const int n = tblFiler->PageCount() + 1;
        auto *sheet = new TTabSheet;
        sheet->setObjectName(QStringLiteral("tab") + QString::number(n));
        sheet->SetCaption(SpeedPanel::pageCaption(fileName));
        sheet->setProperty("tag", n);
        // The tree is made when its page is first shown; the file is read and checked now.
        sheet->SetControlFactory([this, n, page, groupIcon = image(page.groupImage), entryIcon = image(page.entryImage)] {
            auto *tree = new QTreeWidget;
            tree->setObjectName(QStringLiteral("TreeView") + QString::number(n));
            tree->setHeaderHidden(true);
            tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
            tree->setExpandsOnDoubleClick(true);
            QTreeWidgetItem *group = nullptr;
            for (const SpeedPanel::Node &node : page.nodes) {
                QTreeWidgetItem *item = nullptr;
                // Groups do not nest: an entry goes under the most recent group before it, or at
                // the top level when no group has come yet.
                if (node.group) {
                    item = group = new QTreeWidgetItem(tree, {node.caption});
                    item->setIcon(0, groupIcon);
                } else {
                    item = group ? new QTreeWidgetItem(group, {node.caption}) : new QTreeWidgetItem(tree, {node.caption});
                    item->setIcon(0, entryIcon);
                    item->setToolTip(0, node.text.left(200));
                }
                item->setData(0, kTextRole, node.text);
            }
            connect(tree, &QTreeWidget::itemDoubleClicked, this, Guarded([this, tree] { TreeVzorDblClick(tree); }));
            return static_cast<QWidget *>(tree);
        });
        tblFiler->AddPage(sheet);
    }
    return problems;
}

void TTemplatePanels::TreeVzorDblClick(QTreeWidget *tree)
{
    QTreeWidgetItem *node = tree->currentItem();
    if (!node)
        return;
    const QString text = node->data(0, kTextRole).toString();
    TRxRichEdit *editor = m_form->ActiveEditor();
    // The selection start is taken before anything changes, because the caret offset is counted
    // from it.
    const int start = editor ? editor->SelStart() : 0;

    const SpeedPanel::Action a = SpeedPanel::action(text);
    // The shell and open-document actions work even when no editor is active.
    if (a.kind == SpeedPanel::Action::Shell) {
        ShellExecute(a.target);
        return;
    }
    if (a.kind == SpeedPanel::Action::OpenDocument) {
        if (QFileInfo(a.target).isFile())
            m_form->OpenFile(a.target);
        else
            MsgBox::error(tr("Soubor ") + a.target + tr(" neexistuje."), m_form);
        return;
    }
    if (!editor)
        return;
    const QString selected = editor->SelText();
    const SpeedPanel::Insertion ins = SpeedPanel::insertion(a.prefix, a.suffix, selected);
    // A group (empty text) puts the selection back unchanged: nothing to write then, so the
    // document is not marked modified by a click on a group.
    if (ins.text != selected || ins.leaveSelected)
        editor->SetSelText(ins.text);
    // When the insertion is to stay selected, the selection made by SetSelText is kept. Otherwise
    // the caret goes to start plus offset: start 10 and offset 4 give 14.
    if (!ins.leaveSelected)
        editor->SetSelStart(start + ins.caretOffset);
    editor->setFocus();
}

void InstallTemplatePanels(TMainForm *form)
{
    // The object is a child of the form and lives as long as it does.
    auto *panels = new TTemplatePanels(form);
    const QStringList problems = panels->LoadSpeedPanels(AppDir::programDir());
    // Pages for the readable files have already been added when this throws.
    if (!problems.isEmpty())
        throw Exception(QCoreApplication::translate("TTemplatePanels", "Soubory šablon nelze načíst:\n")
                        + problems.join(QLatin1Char('\n')));
}
