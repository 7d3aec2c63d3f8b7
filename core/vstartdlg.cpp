#include "vstartdlg.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

class SplashForm : public QWidget
{
public:
    explicit SplashForm(const QPixmap &picture)
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_picture(picture)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

// Whether the picture is dark on average under `area` (its part inside the picture).
bool isDark(const QPixmap &picture, const QRect &area)
{
    const QImage image = picture.toImage();
    const QRect inside = area & image.rect();
    if (inside.isEmpty())
        return false;
    qint64 sum = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (qint64(inside.width()) * inside.height()) < 128;
}

} // namespace

TStartDialog::TStartDialog(QObject *owner) : QObject(owner) {}

TStartDialog::~TStartDialog()
{
    delete m_form;
}

void TStartDialog::Execute()
{
    delete m_form;
    auto *form = new SplashForm(Bitmap);
    m_form = form;
    form->setWindowTitle(QString());
    form->setFixedSize(Bitmap.size());
    auto *label = new QLabel(InfoText, form);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QFont font = label->font();
    font.setItalic(true);
    label->setFont(font);
    label->adjustSize();
    label->move(Bitmap.width() / 2, Bitmap.height() - 20);
    // The text lies on the picture: black on a light picture, white on a dark one.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, isDark(Bitmap, label->geometry()) ? Qt::white : Qt::black);
    label->setPalette(palette);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        form->move(area.x() + (area.width() - Bitmap.width()) / 2, area.y() + (area.height() - Bitmap.height()) / 2);
    }
    form->show();
    form->repaint();
    // Fires when the event loop first has nothing else to do: the program waits for input.
    QTimer::singleShot(0, this, &TStartDialog::SplashDone);
}

void TStartDialog::SplashDone()
{
    if (OnClose)
        OnClose(this);
    if (m_form) {
        m_form->close();
        delete m_form;
        // The splash's going hands the activation to the window beneath it; a dialog the
        // user opened meanwhile keeps the input.
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible())
            modal->activateWindow();
    }
    if (FreeOnClose) {
        setParent(nullptr);
        deleteLater();
    }
}
