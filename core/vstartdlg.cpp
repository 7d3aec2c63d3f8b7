#include "vstartdlg.h"

#include <QFont>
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
    }
    if (FreeOnClose) {
        setParent(nullptr);
        deleteLater();
    }
}
