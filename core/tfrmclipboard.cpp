#include "tfrmclipboard.h"

#include "guarded.h"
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
    ClipboardViewer1 = new QScrollArea(this);
    ClipboardViewer1->setObjectName(QStringLiteral("ClipboardViewer1"));
    View = new QLabel(ClipboardViewer1);
    View->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    View->setTextFormat(Qt::PlainText);
    View->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ClipboardViewer1->setWidget(View);
    ClipboardViewer1->setWidgetResizable(true);
    layout->addWidget(ClipboardViewer1, 1);
    StatusBar1 = new QStatusBar(this);
    layout->addWidget(StatusBar1);

    // The view writes in the editors' font.
    if (mainForm && mainForm->editvzor2())
        View->setFont(mainForm->editvzor2()->font());

    FormPlacement1 = new TFormPlacement(this);
    FormPlacement1->FormClassName = QStringLiteral("TfrmClipBoard");
    FormPlacement1->UseRegistry = true;
    FormPlacement1->RegistryKey =
        QStringLiteral("Software\\")
        + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
        + QStringLiteral("\\Options");

    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, Guarded(this, &TfrmClipBoard::Refresh));
    Refresh();
}

void TfrmClipBoard::Refresh()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (data && data->hasImage()) {
        View->setPixmap(QPixmap::fromImage(qvariant_cast<QImage>(data->imageData())));
        return;
    }
    View->setPixmap(QPixmap());
    View->setText(data && data->hasText() ? data->text() : QString());
}

void Prohleschrnky1Click(TMainForm *form)
{
    TfrmClipBoard viewer(form, form);
    viewer.exec();
}
