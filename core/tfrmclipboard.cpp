/*
 * Builds the clipboard viewer: a stacked widget that switches between a text view and a scrollable
 * picture label, above a status bar. Each clipboard change calls Refresh, which sets a busy cursor
 * and asks the ClipboardTextReader to read. The reader answers later, either with TextRead, which
 * shows the text, or with ImageOffered, which takes the picture from the clipboard. Either answer
 * clears the busy cursor and empties the other view. The placement is stored under a registry key
 * built from the executable's name.
 */
#include "tfrmclipboard.h"

#include "clipboardtext.h"
#include "guarded.h"
#include "textlinesview.h"
#include "tformstorage.h"
#include "tmainform.h"
#include "trxrichedit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

TfrmClipBoard::TfrmClipBoard(TMainForm *mainForm, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmClipBoard"));
    setWindowTitle(tr("Obsah schránky"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    resize(407, 312);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ClipboardViewer1 = new QStackedWidget(this);
    ClipboardViewer1->setObjectName(QStringLiteral("ClipboardViewer1"));
    TextView = new TextLinesView(ClipboardViewer1);
    TextView->setObjectName(QStringLiteral("TextView"));
    ClipboardViewer1->addWidget(TextView);
    PictureArea = new QScrollArea(ClipboardViewer1);
    Picture = new QLabel(PictureArea);
    Picture->setObjectName(QStringLiteral("Picture"));
    Picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PictureArea->setWidget(Picture);
    PictureArea->setWidgetResizable(true);
    ClipboardViewer1->addWidget(PictureArea);
    layout->addWidget(ClipboardViewer1, 1);
    StatusBar1 = new QStatusBar(this);
    layout->addWidget(StatusBar1);

    // The view writes in the editors' font.
    if (mainForm && mainForm->editvzor2())
        TextView->setFont(mainForm->editvzor2()->font());

    FormPlacement1 = new TFormPlacement(this);
    FormPlacement1->FormClassName = QStringLiteral("TfrmClipBoard");
    FormPlacement1->UseRegistry = true;
    // Example: an executable "/opt/x/editor.bin" gives completeBaseName "editor", so the key is
    // "Software\editor\Options".
    FormPlacement1->RegistryKey =
        QStringLiteral("Software\\")
        + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
        + QStringLiteral("\\Options");

    // Text from another program arrives while the window answers; the view shows it then.
    m_reader = new ClipboardTextReader(this);
    connect(m_reader, &ClipboardTextReader::TextRead, this, Guarded(this, &TfrmClipBoard::ShowText));
    connect(m_reader, &ClipboardTextReader::ImageOffered, this, Guarded(this, &TfrmClipBoard::ShowPicture));
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, Guarded(this, &TfrmClipBoard::Refresh));
    // The first read happens here, so the window shows the contents it opened with, not only later
    // changes.
    Refresh();
}

void TfrmClipBoard::Refresh()
{
    // What the clipboard holds is asked by the reader too: another program may take its
    // time to say it.
    TextView->viewport()->setCursor(Qt::BusyCursor);
    m_reader->Read();
}

void TfrmClipBoard::ShowText(const QString &text)
{
    TextView->viewport()->unsetCursor();
    // Dropping the previous picture frees its memory while text is shown.
    Picture->setPixmap(QPixmap());
    ClipboardViewer1->setCurrentWidget(TextView);
    TextView->setText(text);
}

void TfrmClipBoard::ShowPicture()
{
    TextView->viewport()->unsetCursor();
    const QMimeData *data = QApplication::clipboard()->mimeData();
    // A null mime object or image data that holds no image both yield an empty pixmap.
    Picture->setPixmap(data ? QPixmap::fromImage(qvariant_cast<QImage>(data->imageData())) : QPixmap());
    TextView->setText(QString());
    ClipboardViewer1->setCurrentWidget(PictureArea);
}

void Prohleschrnky1Click(TMainForm *form)
{
    // The form serves twice: it supplies the editors' font and is the dialog's parent.
    TfrmClipBoard viewer(form, form);
    viewer.exec();
}
