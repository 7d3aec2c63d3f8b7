#include "tftppanel.h"

#include "ftperrortext.h"
#include "ftplocalfiles.h"
#include "ftpwire.h"
#include "guarded.h"
#include "iconcache.h"
#include "tfrmservry.h"
#include "tftpnamelist.h"
#include "tstarftp.h"

#include "appdir.h"
#include "mainroutines.h"
#include "msgbox.h"
#include "qmproc.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStringListModel>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int FolderImage = 0;
constexpr int OpenFolderImage = 1;
constexpr int FileImage = 6;

QIcon ftpIcon(const QString &file, QStyle::StandardPixmap fallback = QStyle::SP_CustomBase)
{
    const QIcon icon = IconCache::fromFile(AppDir::dataFile(QStringLiteral("icons/ftp/") + file));
    if (!icon.isNull())
        return icon;
    return fallback == QStyle::SP_CustomBase ? QIcon() : IconCache::standard(fallback);
}

// A name from a server listing becomes a local file name in the local panel's folder only
// when it names a file of that folder: no path separator, not "." or "..".
bool isUsableRemoteName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != QLatin1String(".")
           && name != QLatin1String("..");
}

// The name of the first selected row in list order (the selection's own order is the order
// of clicks); empty when none is selected.
QString firstSelected(const QTreeView *list)
{
    QModelIndexList rows = list->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return {};
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    return rows.first().data().toString();
}

// The name of the current row when it is selected, else empty.
QString currentSelected(const QTreeView *list)
{
    const QModelIndex current = list->currentIndex();
    if (!current.isValid() || !list->selectionModel()->isSelected(current))
        return {};
    return current.data().toString();
}

// A view of one listing's names: rows of one height (so a long list is laid out without
// asking every row its size) and no editing.
void setUpNameView(QTreeView *view, TFtpNameList *names)
{
    view->setModel(names);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setUniformRowHeights(true);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
}

QWidget *panel(QWidget *parent, const char *name)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

TFtpPanel::TFtpPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FtpPanel"));

    createClient();
    buildCommandButtons();
    buildConnectionBar();
    buildRemoteViews();
    layOutPanel();
    connectCommands();
    connectClient();
}

// The FTP client with its settings, and the images of the name lists.
void TFtpPanel::createClient()
{
    Ftp1 = new TStarFtp(this);
    Ftp1->setObjectName(QStringLiteral("Ftp1"));
    Ftp1->FtpPort = 21;
    Ftp1->TransferMode = BinaryTransfer;
    Ftp1->ServerType = ftpstAutoDetect;
    Ftp1->TimeOutConnect = 30;
    Ftp1->TimeOutArp = 20;

    ImageList1 = QList<QIcon>(7);
    ImageList1[FolderImage] = ftpIcon(QStringLiteral("folder.png"), QStyle::SP_DirClosedIcon);
    ImageList1[OpenFolderImage] = ftpIcon(QStringLiteral("folder-open.png"), QStyle::SP_DirOpenIcon);
    ImageList1[FileImage] = ftpIcon(QStringLiteral("text-x-generic.png"), QStyle::SP_FileIcon);
}

// Command buttons on the left.
void TFtpPanel::buildCommandButtons()
{
    pnl_download = panel(this, "pnl_download");
    auto *commands = new QVBoxLayout(pnl_download);
    commands->setContentsMargins(2, 2, 2, 2);
    commands->setSpacing(2);
    RxSpeedButton5 = speedButton(pnl_download, "RxSpeedButton5", tr("Vytvořit adresář"), QStringLiteral("folder-new.png"));
    RxSpeedButton6 = speedButton(pnl_download, "RxSpeedButton6", tr("Smazat adresář"), QStringLiteral("folder-delete.png"));
    RxSpeedButton7 = speedButton(pnl_download, "RxSpeedButton7", tr("Přejmenovat soubor"), QStringLiteral("document-edit.png"));
    RxSpeedButton8 = speedButton(pnl_download, "RxSpeedButton8", tr("Smazat soubor"), QStringLiteral("document-delete.png"));
    RxSpeedButton9 = speedButton(pnl_download, "RxSpeedButton9", tr("Obnovit"), QStringLiteral("view-refresh.png"));
    RxSpeedButton10 = speedButton(pnl_download, "RxSpeedButton10", tr("Poslat"), QStringLiteral("go-up.png"));
    RxSpeedButton11 = speedButton(pnl_download, "RxSpeedButton11", tr("Přijmout"), QStringLiteral("go-down.png"));
    for (QToolButton *b : {RxSpeedButton5, RxSpeedButton6, RxSpeedButton7, RxSpeedButton8, RxSpeedButton9,
                           RxSpeedButton10, RxSpeedButton11})
        commands->addWidget(b);
    commands->addStretch(1);
}

// Connection bar on top: the byte counter, connect, stop, disconnect and the status.
void TFtpPanel::buildConnectionBar()
{
    pnlFTP = panel(this, "pnlFTP");
    auto *bar = new QHBoxLayout(pnlFTP);
    bar->setContentsMargins(2, 2, 2, 2);
    ByteCounter = new QLabel(pnlFTP);
    ByteCounter->setObjectName(QStringLiteral("ByteCounter"));
    ByteCounter->setAlignment(Qt::AlignCenter);
    ByteCounter->setFixedSize(90, 22);
    ByteCounter->setFrameShape(QFrame::StyledPanel);
    m_byteCounterTimer = new QTimer(this);
    m_byteCounterTimer->setSingleShot(true);
    m_byteCounterTimer->setInterval(ByteCounterDelayMs);
    connect(m_byteCounterTimer, &QTimer::timeout, this, Guarded(this, &TFtpPanel::showByteCounter));
    btnCONNECT = speedButton(pnlFTP, "btnCONNECT", tr("Seznam FTP serverů"), QStringLiteral("network-server.png"));
    RxSpeedButton13 = speedButton(pnlFTP, "RxSpeedButton13", tr("Přerušit přenos"), QStringLiteral("process-stop.png"));
    btnDISCONNECT = speedButton(pnlFTP, "btnDISCONNECT", tr("Odpojit"), QStringLiteral("network-offline.png"));
    btnDISCONNECT->setEnabled(false);
    bar->addWidget(ByteCounter);
    bar->addWidget(btnCONNECT);
    bar->addWidget(RxSpeedButton13);
    bar->addWidget(btnDISCONNECT);
    lblStatus = new QLabel(pnlFTP);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bar->addWidget(lblStatus, 1);
}

// Remote folders, remote files and the log, one above the other.
void TFtpPanel::buildRemoteViews()
{
    splitterFTP = new QSplitter(Qt::Vertical, this);
    splitterFTP->setObjectName(QStringLiteral("splitterFTP"));
    splitterFTP->setChildrenCollapsible(false);

    // Folders show the folder image, and the open-folder image while selected.
    QIcon folderIcon;
    folderIcon.addPixmap(ImageList1[FolderImage].pixmap(16), QIcon::Normal, QIcon::Off);
    folderIcon.addPixmap(ImageList1[OpenFolderImage].pixmap(16), QIcon::Selected, QIcon::Off);
    FolderNames = new TFtpNameList(folderIcon, FolderImage, this);
    FolderNames->setObjectName(QStringLiteral("FolderNames"));
    FileNames = new TFtpNameList(ImageList1[FileImage], FileImage, this);
    FileNames->setObjectName(QStringLiteral("FileNames"));
    FileNames->Caption = tr("Název");

    pnlDIRFTP = panel(splitterFTP, "pnlDIRFTP");
    auto *dirs = new QVBoxLayout(pnlDIRFTP);
    dirs->setContentsMargins(0, 0, 0, 0);
    ListBox1 = new QListView(pnlDIRFTP);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->hide();
    ListBox1->setModel(new QStringListModel(ListBox1));
    treeFTPDIR = new QTreeView(pnlDIRFTP);
    treeFTPDIR->setObjectName(QStringLiteral("treeFTPDIR"));
    treeFTPDIR->setHeaderHidden(true);
    setUpNameView(treeFTPDIR, FolderNames);
    treeFTPDIR->setIndentation(19);
    dirs->addWidget(treeFTPDIR);

    pnlFILEFTP = panel(splitterFTP, "pnlFILEFTP");
    auto *files = new QVBoxLayout(pnlFILEFTP);
    files->setContentsMargins(0, 0, 0, 0);
    ListBox2 = new QListView(pnlFILEFTP);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->hide();
    ListBox2->setModel(new QStringListModel(ListBox2));
    lstFTPFILE = new QTreeView(pnlFILEFTP);
    lstFTPFILE->setObjectName(QStringLiteral("lstFTPFILE"));
    setUpNameView(lstFTPFILE, FileNames);
    lstFTPFILE->header()->setStretchLastSection(false);
    lstFTPFILE->header()->resizeSection(0, 150);
    lstFTPFILE->setSelectionMode(QAbstractItemView::ExtendedSelection);
    files->addWidget(lstFTPFILE);

    pnl_FTPlog = panel(splitterFTP, "pnl_FTPlog");
    auto *logLayout = new QVBoxLayout(pnl_FTPlog);
    logLayout->setContentsMargins(0, 0, 0, 0);
    Log = new QPlainTextEdit(pnl_FTPlog);
    Log->setObjectName(QStringLiteral("Log"));
    Log->setReadOnly(true);
    Log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Log->setLineWrapMode(QPlainTextEdit::NoWrap);
    {
        // The application work-space colour of the platform.
        QPalette palette = Log->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Mid));
        Log->setPalette(palette);
    }
    logLayout->addWidget(Log);

    splitterFTP->addWidget(pnlDIRFTP);
    splitterFTP->addWidget(pnlFILEFTP);
    splitterFTP->addWidget(pnl_FTPlog);
    splitterFTP->setStretchFactor(1, 1);
    splitterFTP->setSizes({120, 200, 100});
}

// The command buttons on the left; the connection bar above the remote views on the right.
void TFtpPanel::layOutPanel()
{
    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(pnlFTP);
    right->addWidget(splitterFTP, 1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnl_download);
    layout->addLayout(right, 1);
}

// The buttons and the folder tree to their commands.
void TFtpPanel::connectCommands()
{
    connect(btnCONNECT, &QToolButton::clicked, this, Guarded(this, &TFtpPanel::btnCONNECTClick));
    connect(btnDISCONNECT, &QToolButton::clicked, this, Guarded(this, &TFtpPanel::btnDISCONNECTClick));
    connect(RxSpeedButton13, &QToolButton::clicked, this, Guarded(this, &TFtpPanel::RxSpeedButton13Click));
    connect(RxSpeedButton9, &QToolButton::clicked, this, Guarded(this, &TFtpPanel::RxSpeedButton9Click));
    connect(treeFTPDIR, &QTreeView::doubleClicked, this, Guarded(this, &TFtpPanel::treeFTPDIRDblClick));
    connect(RxSpeedButton10, &QToolButton::clicked, this, Guarded(this, &TFtpPanel::RxSpeedButton10Click));
    connect(RxSpeedButton11, &QToolButton::clicked, this, Guarded(this, &TFtpPanel::RxSpeedButton11Click));
    connect(RxSpeedButton8, &QToolButton::clicked, this, Guarded(this, &TFtpPanel::RxSpeedButton8Click));
    connect(RxSpeedButton6, &QToolButton::clicked, this, Guarded(this, &TFtpPanel::RxSpeedButton6Click));
    connect(RxSpeedButton5, &QToolButton::clicked, this, Guarded(this, &TFtpPanel::RxSpeedButton5Click));
    connect(RxSpeedButton7, &QToolButton::clicked, this, Guarded(this, &TFtpPanel::RxSpeedButton7Click));
}

// The client's events to the panel.
void TFtpPanel::connectClient()
{
    connect(Ftp1, &TStarFtp::OnFtpInfo, this, Guarded(this, &TFtpPanel::Ftp1FtpInfo));
    connect(Ftp1, &TStarFtp::OnFtpError, this, Guarded(this, &TFtpPanel::Ftp1FtpError));
    for (auto event : {&TStarFtp::OnLoggedIn, &TStarFtp::OnDirectoryChanged, &TStarFtp::OnDirectoryCreated,
                       &TStarFtp::OnDirectoryDeleted, &TStarFtp::OnFileDeleted, &TStarFtp::OnFileRenamed})
        connect(Ftp1, event, this, Guarded(this, &TFtpPanel::NeedNewFTPListing));
    connect(Ftp1, &TStarFtp::OnFileReceived, this, Guarded(this, &TFtpPanel::Ftp1FileReceived));
    connect(Ftp1, &TStarFtp::OnFileStored, this, Guarded(this, &TFtpPanel::Ftp1FileStored));
    connect(Ftp1, &TStarFtp::OnListingDone, this, Guarded(this, &TFtpPanel::Ftp1ListingDone));
    connect(Ftp1, &TStarFtp::OnFtpQuit, this, Guarded(this, &TFtpPanel::Ftp1FtpQuit));
}

TFtpPanel::~TFtpPanel()
{
    // The client's last events must not reach a half-destroyed panel.
    Ftp1->disconnect(this);
    restoreCursor();
}

QToolButton *TFtpPanel::speedButton(QWidget *parent, const char *name, const QString &hint, const QString &icon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setText(hint);
    b->setIcon(ftpIcon(icon));
    b->setIconSize(QSize(24, 24));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void TFtpPanel::BindLocalPanel(FtpLocalFiles *panel)
{
    SelectedLocalFiles = [panel] { return panel->SelectedFileNames(); };
    LocalFolder = [panel] { return panel->Folder(); };
}

bool TFtpPanel::isIdle() const
{
    return Ftp1->Connected && !m_busy;
}

void TFtpPanel::setHourglass()
{
    if (m_busy)
        return;
    m_busy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TFtpPanel::restoreCursor()
{
    if (!m_busy)
        return;
    m_busy = false;
    QApplication::restoreOverrideCursor();
}

void TFtpPanel::setConnectButtons(bool connecting)
{
    btnDISCONNECT->setEnabled(connecting);
    btnCONNECT->setEnabled(!connecting);
}

// Commands ------------------------------------------------------------------------------

void TFtpPanel::btnCONNECTClick()
{
    auto *dialog = new TfrmServry(this);
    dialog->CanConnect = [this] { return !Ftp1->Connected && !m_busy; };
    dialog->StartConnect = [this](const TFtpConnectRequest &request) { StartConnect(request); };
    dialog->exec();
    delete dialog;
}

void TFtpPanel::StartConnect(const TFtpConnectRequest &request)
{
    Ftp1->setFtpServer(request.server);
    Ftp1->UserName = request.user;
    Ftp1->UserPassword = request.password;
    Ftp1->FtpPort = request.port;
    Ftp1->InitialDirectory = request.initialDirectory;
    m_endAsked = false;
    m_lastError.clear();
    showStatus(QString());
    setHourglass();
    // The buttons change before Connect: a connect that fails at once reports its error from
    // inside the call, and that handler puts the buttons back.
    setConnectButtons(true);
    Ftp1->Connect();
}

void TFtpPanel::btnDISCONNECTClick()
{
    m_endAsked = true;
    m_lastError.clear();
    showStatus(QString());
    setHourglass();
    if (!Ftp1->Connected && !Ftp1->holdsSocket()) {
        // Nothing is left to end: the panel only comes back.
        Ftp1FtpQuit();
        return;
    }
    // One click ends the connection whatever its state: QUIT only where the server is logged
    // in and waits for a command (the client closes a connection the server keeps after
    // QUIT). While an operation runs the client would refuse QUIT as busy, and before the
    // login is through (no greeting yet, say) the server may never answer: closed here.
    if (Ftp1->Connected && !Ftp1->isBusy() && Ftp1->replyState() == TStarFtp::FtpState::Idle)
        Ftp1->Quit();
    else
        Ftp1->CloseConnection();
}

void TFtpPanel::RxSpeedButton13Click()
{
    Ftp1->Abort();
}

void TFtpPanel::RxSpeedButton9Click()
{
    if (!isIdle())
        return;
    Ftp1->List();
}

void TFtpPanel::treeFTPDIRDblClick()
{
    if (!isIdle())
        return;
    const QString node = currentSelected(treeFTPDIR);
    if (node.isEmpty())
        return;
    setHourglass();
    Ftp1->ChangeDir(node);
}

void TFtpPanel::RxSpeedButton10Click()
{
    if (!isIdle() || !SelectedLocalFiles || !LocalFolder)
        return;
    const QStringList files = SelectedLocalFiles();
    if (files.isEmpty())
        return;
    // Names go to the server in windows-1250; a name it cannot carry would arrive as
    // question marks. Nothing is sent then, and the user learns which names.
    QStringList unsendable;
    for (const QString &name : files) {
        if (!CodePage::canEncode(name, FtpWireCodePage))
            unsendable << name;
    }
    if (!unsendable.isEmpty()) {
        MsgBox::error(tr("Tyto soubory nelze poslat, protože jejich názvy obsahují znaky, které server "
                         "nepřijme (názvy se posílají v kódování windows-1250):\n%1")
                          .arg(unsendable.join(u'\n')),
                      this);
        return;
    }
    m_uploadQueue = files;
    m_uploadFolder = AddBackslash(LocalFolder());
    startNextUpload();
}

void TFtpPanel::startNextUpload()
{
    const QString name = m_uploadQueue.takeFirst();
    Ftp1->LocalFile = m_uploadFolder + name;
    Ftp1->RemoteFile = name;
    setHourglass();
    m_awaitingUpload = true;
    Ftp1->Upload();
}

void TFtpPanel::clearUploads()
{
    m_uploadQueue.clear();
    m_awaitingUpload = false;
}

void TFtpPanel::RxSpeedButton11Click()
{
    if (!isIdle() || !LocalFolder)
        return;
    const QString name = firstSelected(lstFTPFILE);
    if (name.isEmpty())
        return;
    if (!isUsableRemoteName(name)) {
        MsgBox::error(tr("Název souboru ze serveru nelze použít: %1").arg(name), this);
        return;
    }
    Ftp1->RemoteFile = name;
    Ftp1->LocalFile = AddBackslash(LocalFolder()) + name;
    setHourglass();
    Ftp1->Download();
}

void TFtpPanel::RxSpeedButton8Click()
{
    if (!isIdle())
        return;
    const QString name = firstSelected(lstFTPFILE);
    if (name.isEmpty())
        return;
    if (MsgBox::confirmYesNo(tr("Opravdu chcete smazat ") + name + QStringLiteral(" ?"), this) != MsgBox::mrYes)
        return;
    setHourglass();
    Ftp1->DeleteFile(name);
}

void TFtpPanel::RxSpeedButton6Click()
{
    if (!isIdle())
        return;
    const QString name = currentSelected(treeFTPDIR);
    if (name.isEmpty())
        return;
    if (MsgBox::confirmYesNo(tr("Are you sure you want to remove ") + name + QStringLiteral(" ?"), this)
        != MsgBox::mrYes)
        return;
    setHourglass();
    Ftp1->RemoveDir(name);
}

void TFtpPanel::RxSpeedButton5Click()
{
    ShowNotImplemented();
}

void TFtpPanel::RxSpeedButton7Click()
{
    ShowNotImplemented();
}

// Client events --------------------------------------------------------------------------

void TFtpPanel::addLogLine(const QString &line)
{
    if (Log->document()->blockCount() >= LogLineLimit)
        Log->clear();
    Log->appendPlainText(line);
}

void TFtpPanel::showByteCounter()
{
    m_byteCounterTimer->stop();
    ByteCounter->setText(QString::number(Ftp1->BytesTransferred));
}

void TFtpPanel::Ftp1FtpInfo(QObject *, int info, const QString &addinfo)
{
    if (info == ftpInfoReply || info == ftpInfoCommand) {
        // The text ends in CR LF; a chunk of several replies becomes several lines.
        QString text = addinfo.left(qMax(0, addinfo.size() - 2));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        addLogLine(text);
    } else if (info == ftpInfoReplyDropped) {
        // Its text is of no use to the user and could fill the log.
        addLogLine(tr("(odpověď serveru dlouhá %1 bajtů nebyla přijata ani zapsána)").arg(addinfo));
    } else if (info == ftpInfoProgress) {
        if (!m_byteCounterTimer->isActive())
            m_byteCounterTimer->start();
    } else if (info == ftpInfoTransferDone && m_byteCounterTimer->isActive()) {
        // The transfer's last count shows as it ends.
        showByteCounter();
    }
}

void TFtpPanel::Ftp1FtpError(QObject *, int error, const QString &)
{
    m_lastError = FtpErrorText(error);
    const QString line = tr("Chyba: %1 (%2)").arg(m_lastError).arg(error);
    addLogLine(line);
    showStatus(line);
    // While connected, the completion or the end of the connection that follows restores the
    // panel; a connection that never came up sends nothing more.
    if (!Ftp1->Connected) {
        restoreCursor();
        setConnectButtons(false);
    }
}

void TFtpPanel::NeedNewFTPListing()
{
    Ftp1->List();
}

void TFtpPanel::Ftp1ListingDone()
{
    QStringList dirs = Ftp1->DirList;
    if (!dirs.contains(QStringLiteral("..")))
        dirs.insert(0, QStringLiteral(".."));
    static_cast<QStringListModel *>(ListBox1->model())->setStringList(dirs);
    static_cast<QStringListModel *>(ListBox2->model())->setStringList(Ftp1->FileList);
    restoreCursor();
    // The views take the names as they are: no row is made until it comes into sight.
    FolderNames->SetNames(dirs);
    FileNames->SetNames(Ftp1->FileList);
}

void TFtpPanel::Ftp1FileReceived()
{
    restoreCursor();
}

void TFtpPanel::Ftp1FileStored()
{
    // Only the completion of an upload this panel started counts.
    if (!m_awaitingUpload)
        return;
    m_awaitingUpload = false;
    if (!Ftp1->Connected) {
        // The connection is gone (or never was): nothing more can go up.
        clearUploads();
        restoreCursor();
        return;
    }
    if (!m_uploadQueue.isEmpty())
        startNextUpload();
    else
        Ftp1->List();
}

void TFtpPanel::showStatus(const QString &text)
{
    lblStatus->setText(text);
    lblStatus->setToolTip(text);
}

void TFtpPanel::Ftp1FtpQuit()
{
    if (!m_endAsked) {
        // An end the user did not ask for is never silent.
        const QString line = tr("Spojení ukončeno: %1")
                                 .arg(m_lastError.isEmpty() ? FtpErrorText(ftpErrServerClosed) : m_lastError);
        addLogLine(line);
        showStatus(line);
    }
    m_endAsked = false;
    FolderNames->Clear();
    FileNames->Clear();
    setConnectButtons(false);
    clearUploads();
    restoreCursor();
}
