#include "tpreviewarea.h"

#include "appdir.h"
#include "commandtable.h"
#include "exception.h"
#include "guarded.h"
#include "iconcache.h"
#include "mainroutines.h"
#include "textfile.h"
#include "thtmlviewer.h"
#include "tmainform.h"
#include "tstatusbar.h"
#include "tsubmitform.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProcess>
#include <QVBoxLayout>

namespace {

QToolButton *flatButton(QWidget *parent, const char *name, const QString &hint, const QString &icon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoRaise(true);
    b->setToolTip(hint);
    const QIcon picture = IconCache::fromFile(AppDir::dataFile(QStringLiteral("icons/") + icon));
    if (!picture.isNull())
        b->setIcon(picture);
    else
        b->setText(hint);
    return b;
}

// The error of a file that could not be written, with the system's reason when there is one.
QString fileError(const QString &path, const QString &reason)
{
    const QString text = QCoreApplication::translate("TPreviewArea", "Cannot create file %1").arg(path);
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

} // namespace

TPreviewArea::TPreviewArea(TMainForm *form)
    : QObject(form), m_form(form), m_files(PreviewFileName, [] { return RandomHtmName(); })
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("pnlNahled"));
    m_pageLayout = new QVBoxLayout(page);
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    m_pageLayout->setSpacing(1);
    auto *strip = new QHBoxLayout;
    strip->setContentsMargins(2, 1, 2, 1);
    btnBACK = flatButton(page, "btnBACK", tr("Zpět"), QStringLiteral("go-previous.png"));
    btnFORWARD = flatButton(page, "btnFORWARD", tr("Vpřed"), QStringLiteral("go-next.png"));
    btnREFRESH = flatButton(page, "btnREFRESH", tr("Obnovit"), QStringLiteral("view-refresh.png"));
    edtURL = new QLineEdit(page);
    edtURL->setObjectName(QStringLiteral("edtURL"));
    edtURL->installEventFilter(this);
    edtURLButton = new QToolButton(page);
    edtURLButton->setObjectName(QStringLiteral("edtURLButton"));
    edtURLButton->setText(QStringLiteral("..."));
    strip->addWidget(btnBACK);
    strip->addWidget(btnFORWARD);
    strip->addWidget(btnREFRESH);
    strip->addWidget(edtURL, 1);
    strip->addWidget(edtURLButton);
    m_pageLayout->addLayout(strip);
    m_pageLayout->addStretch(1); // the viewer's place until it exists
    form->tabNAHLED()->SetControl(page);

    PopupMenu2 = new QMenu(form);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    otevtzdroj1 = PopupMenu2->addAction(tr("otevřít zdroj"));
    otevtzdroj1->setObjectName(QStringLiteral("otevtzdroj1"));
    PopupMenu2->addSeparator();

    connect(btnBACK, &QToolButton::clicked, this, Guarded(this, &TPreviewArea::btnBACKClick));
    connect(btnFORWARD, &QToolButton::clicked, this, Guarded(this, &TPreviewArea::btnFORWARDClick));
    connect(btnREFRESH, &QToolButton::clicked, this, Guarded(this, &TPreviewArea::btnREFRESHClick));
    connect(edtURL, &QLineEdit::textChanged, this, Guarded(this, &TPreviewArea::edtURLChange));
    connect(edtURLButton, &QToolButton::clicked, this, Guarded(this, &TPreviewArea::browseURL));
    connect(otevtzdroj1, &QAction::triggered, this, Guarded(this, &TPreviewArea::otevtzdroj1Click));
}

TPreviewArea::~TPreviewArea()
{
    // However the run ends, no browser copy stays beside the user's files.
    m_files.deleteBrowserCopies();
}

THTMLViewer *TPreviewArea::Viewer()
{
    if (HTMLViewer1)
        return HTMLViewer1;
    HTMLViewer1 = new THTMLViewer;
    HTMLViewer1->setObjectName(QStringLiteral("HTMLViewer1"));
    // Replaces the placeholder stretch below the tool strip.
    delete m_pageLayout->takeAt(1);
    m_pageLayout->addWidget(HTMLViewer1, 1);
    HTMLViewer1->OnHotSpotCovered = [this](const QString &link) { HTMLViewer1HotSpotCovered(link); };
    HTMLViewer1->OnHotSpotClick = [this](const QString &link, bool &handled) {
        HTMLViewer1HotSpotClick(link, handled);
    };
    HTMLViewer1->OnFormSubmit = [this](const QString &action, const QString &target, const QString &encType,
                                       const QString &method, const QStringList &results) {
        HTMLViewer1FormSubmit(action, target, encType, method, results);
    };
    if (QWidget *view = HTMLViewer1->View()) {
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                Guarded([this, view](const QPoint &pos) { PopupMenu2->popup(view->mapToGlobal(pos)); }));
    }
    return HTMLViewer1;
}

bool TPreviewArea::PreviewOn() const
{
    QAction *a = m_form->Command(QStringLiteral("internm1"));
    return a && a->isChecked();
}

// Preview switch ------------------------------------------------------------------------------

void TPreviewArea::internm1Click()
{
    TPageControl *pg = m_form->pgMAIN();
    if (!m_form->ActiveEditor()) {
        // No document: nothing to show. Leaving a help page returns to the editor page and
        // writes and deletes nothing.
        if (pg->ActivePage() != m_form->tabHTML()) {
            pg->SetActivePage(m_form->tabHTML());
            leavePreview(false);
        }
        // The switch's own press ticked it; no preview is shown.
        setChecks(false);
        return;
    }
    pg->SetActivePage(pg->ActivePage() == m_form->tabHTML() ? m_form->tabNAHLED() : m_form->tabHTML());
    pgMAINChange();
}

void TPreviewArea::pgMAINChange()
{
    TRxRichEdit *editor = m_form->ActiveEditor();
    if (!editor)
        return;
    const bool entering = m_form->pgMAIN()->ActivePage() == m_form->tabNAHLED();
    if (!entering) {
        leavePreview(true);
        return;
    }
    QString fileName;
    if (m_form->Options().SaveBeforePreview) {
        fileName = TMainForm::EditorPath(editor);
        if (fileName.isEmpty()) {
            // A document never saved: Save goes through Save As. Cancelled, the page stays
            // switched and nothing is written, loaded or disabled.
            if (SaveDocument)
                SaveDocument();
            editor = m_form->ActiveEditor();
            fileName = TMainForm::EditorPath(editor);
            if (!editor || fileName.isEmpty()) {
                setChecks(false); // the switch's press ticked it; nothing is shown
                return;
            }
        }
    }
    enterPreview(fileName);
}

void TPreviewArea::enterPreview(const QString &fileName)
{
    TRxRichEdit *editor = m_form->ActiveEditor();
    QString path = fileName;
    QString error;
    if (path.isEmpty()) {
        // The temporary file goes into the current folder (the file panel's), so that the
        // page's relative pictures and style sheets are found.
        const TextFile::Decoded contents = editor->Contents();
        const QByteArray bytes = TextFile::encode(contents.text, contents.breaks);
        m_files.setName(PreviewFileName);
        path = m_files.createTemporary(QDir::currentPath(), bytes, &error);
        if (path.isEmpty())
            throw Exception(fileError(QDir::current().filePath(PreviewFileName), error));
        PreviewFileName = m_files.name();
    } else if (!editor->SaveToFile(path, &error)) {
        // The document's own file; the tab stays marked modified either way.
        throw Exception(fileError(path, error));
    }
    THTMLViewer *viewer = Viewer();
    viewer->LoadFromFile(path);
    m_form->StatusBar()->SetSimplePanel(true);
    setChecks(true);
    viewer->setFocus();
    setPreviewCommands(false);
}

void TPreviewArea::leavePreview(bool deleteFiles)
{
    if (deleteFiles)
        m_files.deleteTemporaries(openDocumentPaths());
    m_form->StatusBar()->SetSimplePanel(false);
    setChecks(false);
    if (TRxRichEdit *editor = m_form->ActiveEditor())
        editor->setFocus();
    m_form->UpdateMenus();
}

void TPreviewArea::setChecks(bool checked)
{
    for (const char *name : {"internm1", "interni"})
        if (QAction *a = m_form->Command(QString::fromLatin1(name)))
            a->setChecked(checked);
}

void TPreviewArea::setPreviewCommands(bool enabled)
{
    // The editor page's own commands (cfEditorPageOnly); UpdateMenus enables them again on
    // leaving the preview.
    for (const CommandDef &c : mainFormCommands())
        if (c.flags & cfEditorPageOnly)
            if (QAction *a = m_form->Command(QString::fromLatin1(c.name)))
                a->setEnabled(enabled);
    m_form->pnlZalozky()->setEnabled(enabled);
}

QStringList TPreviewArea::openDocumentPaths() const
{
    QStringList paths;
    for (int i = 0; i < m_form->PageControl1()->PageCount(); ++i) {
        const QString hint = m_form->PageControl1()->Pages(i)->Hint();
        if (!hint.isEmpty())
            paths << QDir::cleanPath(QFileInfo(hint).absoluteFilePath());
    }
    return paths;
}

void TPreviewArea::DeletePreviewFiles()
{
    m_files.deleteTemporaries(openDocumentPaths());
}

void TPreviewArea::DeleteBrowserCopies()
{
    m_files.deleteBrowserCopies(openDocumentPaths());
}

// Help pages, links, history, address ---------------------------------------------------------

void TPreviewArea::itmHTMLClick()
{
    THTMLViewer *viewer = Viewer();
    viewer->LoadFromFile(AppDir::dataFile(QStringLiteral("HTMLHELP/tagy.htm")));
    m_form->pgMAIN()->SetActivePage(m_form->tabNAHLED());
    viewer->setFocus();
}

void TPreviewArea::HTMLViewer1HotSpotCovered(const QString &linkText)
{
    m_form->StatusBar()->SetSimpleText(linkText);
}

void TPreviewArea::HTMLViewer1HotSpotClick(const QString &linkText, bool &handled)
{
    const QString target = PreviewLinkTarget(linkText, AppDir::dataFile(QStringLiteral("HTMLHELP")));
    if (target.isEmpty())
        throw Exception(THTMLViewer::tr("Can't locate file: %1").arg(linkText));
    Viewer()->LoadFromFile(target);
    // Not handled: the viewer itself then only scrolls to an anchor of the shown page.
    handled = false;
}

void TPreviewArea::HTMLViewer1FormSubmit(const QString &action, const QString &target, const QString &encType,
                                         const QString &method, const QStringList &results)
{
    Q_UNUSED(target);
    Q_UNUSED(encType);
    TSubmitForm form(m_form);
    form.ActionText->setText(action);
    form.MethodText->setText(method);
    form.ResultBox->addItems(results);
    form.exec();
}

void TPreviewArea::btnBACKClick()
{
    // An older entry; a position past the oldest is ignored.
    if (HTMLViewer1)
        HTMLViewer1->SetHistoryIndex(HTMLViewer1->HistoryIndex() + 1);
}

void TPreviewArea::btnFORWARDClick()
{
    if (HTMLViewer1)
        HTMLViewer1->SetHistoryIndex(HTMLViewer1->HistoryIndex() - 1);
}

void TPreviewArea::btnREFRESHClick()
{
    if (HTMLViewer1)
        HTMLViewer1->Reload();
}

void TPreviewArea::edtURLChange()
{
    const QString name = edtURL->text();
    const QFileInfo info(name);
    if (!name.isEmpty() && info.exists() && info.isFile())
        Viewer()->LoadFromFile(name);
}

void TPreviewArea::edtURLKeyUp(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        edtURLChange();
}

bool TPreviewArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtURL && event->type() == QEvent::KeyRelease)
        edtURLKeyUp(static_cast<QKeyEvent *>(event)->key());
    return QObject::eventFilter(watched, event);
}

void TPreviewArea::browseURL()
{
    const QString name = QFileDialog::getOpenFileName(
        m_form, QString(), QFileInfo(edtURL->text()).absolutePath(),
        tr("HTML soubory (*.htm, *.html)") + QStringLiteral(" (*.htm *.html);;") + tr("Všechny soubory (*.*)")
            + QStringLiteral(" (*)"));
    if (!name.isEmpty())
        edtURL->setText(name);
}

void TPreviewArea::otevtzdroj1Click()
{
    if (!HTMLViewer1 || HTMLViewer1->CurrentFile().isEmpty())
        return;
    const QString name = HTMLViewer1->CurrentFile();
    m_form->pgMAIN()->SetActivePage(m_form->tabHTML());
    m_form->OpenFile(name);
    m_form->AddRecentFile(name);
    m_form->setWindowTitle(QStringLiteral("Orvane - ") + name);
}

// External browsers ---------------------------------------------------------------------------

void TPreviewArea::AddBrowserItem(const QString &caption, const QString &program, int index)
{
    // One item in both menus: same caption, same shortcut, same action.
    auto *item = new QAction(caption, m_form);
    item->setObjectName(QStringLiteral("browser%1").arg(index));
    item->setData(program);
    item->setProperty("hint", program);
    item->setStatusTip(program);
    if (index < 10)
        item->setShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(index)));
    connect(item, &QAction::triggered, this, Guarded([this, item] { externiClick(item); }));
    if (QMenu *m = m_form->Menu(QStringLiteral("popBrowsery")))
        m->addAction(item);
    if (QMenu *m = m_form->Menu(QStringLiteral("itmBrowser")))
        m->addAction(item);
    // The shortcut works while the menus are closed.
    m_form->addAction(item);
    m_browserItems << item;
}

void TPreviewArea::ClearBrowserItems()
{
    for (QAction *item : std::as_const(m_browserItems))
        delete item;
    m_browserItems.clear();
}

void TPreviewArea::externiClick(QAction *item)
{
    TRxRichEdit *editor = m_form->ActiveEditor();
    if (!editor || !item)
        return;
    // The path the editor holds, not the window caption: a caption can be stale.
    const QString path = TMainForm::EditorPath(editor);
    const TextFile::Decoded contents = editor->Contents();
    const QByteArray bytes = TextFile::encode(contents.text, contents.breaks);
    QString target;
    QString error;
    if (m_form->Options().SaveBeforePreview) {
        // A document never saved has no file to write: the write fails with its error.
        if (path.isEmpty() || !editor->SaveToFile(path, &error))
            throw Exception(fileError(path, error));
        target = path;
    } else {
        const QString folder = path.isEmpty() ? QDir::currentPath() : QFileInfo(path).absolutePath();
        m_files.setName(PreviewFileName);
        target = m_files.writeBrowserCopy(folder, bytes, &error, static_cast<const QObject *>(editor));
        if (target.isEmpty())
            throw Exception(fileError(QDir(folder).filePath(PreviewFileName), error));
        // The copy goes when its document closes (the editor goes with the document's tab),
        // once the tab is gone from the document list (the release runs from the event loop).
        if (!m_copyOwners.contains(editor)) {
            m_copyOwners.insert(editor);
            const QObject *owner = editor;
            connect(editor, &QObject::destroyed, this, Guarded([this, owner] {
                        m_copyOwners.remove(owner);
                        QMetaObject::invokeMethod(
                            this, Guarded([this, owner] { m_files.releaseBrowserCopies(owner, openDocumentPaths()); }),
                            Qt::QueuedConnection);
                    }));
        }
    }
    // One argument, no shell; a program that cannot be started gives no message.
    QProcess::startDetached(item->data().toString(), {BrowserArgument(target)});
}
