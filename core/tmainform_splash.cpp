// The start-up splash of the HTML editor.
#include "tmainform.h"

#include "mainroutines.h"
#include "vstartdlg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The splash picture, drawn here so that it follows the program's name and needs no file.
// It is drawn with the interface font alone, which the window loads anyway: every other face
// or size would cost a font of its own while the program starts. The title is that font's
// outline scaled up and thickened.
QPixmap splashPicture()
{
    QPixmap pixmap(360, 180);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, pixmap.height());
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    g.setColorAt(1, QColor(0x0b, 0x1f, 0x33));
    p.fillRect(pixmap.rect(), g);
    const QFont font = QApplication::font();
    QPainterPath title;
    title.addText(0, 0, font, QStringLiteral("Orvane"));
    const QRectF box = title.boundingRect();
    const qreal scale = 40.0 / qMax<qreal>(1.0, box.height());
    QTransform t;
    t.translate(pixmap.width() / 2.0, 60.0);
    t.scale(scale, scale);
    t.translate(-box.center().x(), -box.center().y());
    // Filled twice, a pixel apart: bold at a fraction of what stroking the outline costs.
    const QPainterPath shape = t.map(title);
    p.fillPath(shape, Qt::white);
    p.fillPath(shape.translated(1.2, 0), Qt::white);
    p.setPen(Qt::white);
    p.setFont(font);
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
