// The start-up splash of the HTML editor.
#include "tmainform.h"

#include "mainroutines.h"
#include "vstartdlg.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

namespace {

// The splash picture, drawn here so that it follows the program's name and needs no file.
QPixmap splashPicture()
{
    QPixmap pixmap(360, 180);
    QPainter p(&pixmap);
    QLinearGradient g(0, 0, 0, pixmap.height());
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    g.setColorAt(1, QColor(0x0b, 0x1f, 0x33));
    p.fillRect(pixmap.rect(), g);
    p.setPen(Qt::white);
    QFont title(QStringLiteral("Sans Serif"), 30, QFont::Bold);
    p.setFont(title);
    p.drawText(QRect(0, 30, pixmap.width(), 60), Qt::AlignCenter, QStringLiteral("Orvane"));
    QFont sub(QStringLiteral("Sans Serif"), 11);
    p.setFont(sub);
    p.drawText(QRect(0, 90, pixmap.width(), 30), Qt::AlignCenter,
               QCoreApplication::translate("TMainForm", "HTML editor pro psaní stránek ručně"));
    return pixmap;
}

} // namespace

void TMainForm::ShowSplash()
{
    // Closes by itself once the program first waits for input, and frees itself then.
    auto *splash = new TStartDialog(this);
    splash->Bitmap = splashPicture();
    splash->InfoText = QStringLiteral("* ") + GetProductVersion() + QStringLiteral(" *");
    splash->Execute();
}
