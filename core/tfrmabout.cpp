/*
 * Builds and runs the About dialog: a group with the program icon, the name, the version and link
 * labels, then a hosting group and an OK button. One event filter handles clicks on the labels and
 * pictures. Link labels pass their own text to OpenLink, the e-mail label adds "mailto:", and
 * Image1 opens lblCorvel's address. Double-clicking the enabled icon shows the scrolling credits
 * panel and starts it. The panel's StartPlay and StopPlay signals disable and re-enable the icon,
 * so it cannot be restarted while it plays. OK, Esc and a double click on the panel all stop and
 * hide it. AboutItem1Click runs the dialog modally on the stack.
 */
#include "tfrmabout.h"

#include "guarded.h"
#include "mainroutines.h"
#include "tmainform.h"

#include <QAction>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// A static std::function, so replacing it changes how every About box opens its links; by default
// the text goes to QDesktopServices as a URL.
std::function<void(const QString &)> TfrmAbout::OpenLink = [](const QString &address) {
    QDesktopServices::openUrl(QUrl(address));
};

TSecretPanel::TSecretPanel(QWidget *parent) : QWidget(parent)
{
    // Each 40 ms tick moves the credits up one pixel, about 25 pixels a second.
    m_timer.setInterval(40);
    connect(&m_timer, &QTimer::timeout, this, Guarded([this] {
        ++m_offset;
        update();
    }));
}

void TSecretPanel::Play()
{
    // A second Play while running does nothing, so the offset is not reset mid-scroll and
    // StartPlay is emitted once per run.
    if (m_timer.isActive())
        return;
    m_offset = 0;
    m_timer.start();
    emit StartPlay();
}

void TSecretPanel::Stop()
{
    // StopPlay is emitted only when the timer was running, so each StartPlay is matched by exactly
    // one StopPlay.
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    emit StopPlay();
}

void TSecretPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    int top = 4;
    if (!Glyph.isNull()) {
        p.drawPixmap((width() - Glyph.width()) / 2, top, Glyph);
        top += Glyph.height() + 4;
    }
    // The clip starts below the glyph, so scrolling lines never paint over the picture.
    p.setClipRect(0, top, width(), height() - top);
    const int lineHeight = fontMetrics().lineSpacing();
    const int area = height() - top;
    // cycle is the distance from the first line entering at the bottom to the last line leaving at
    // the top. With area 100, lineHeight 15 and 8 lines it is 220: offset 0 puts the first line
    // just below the area, offset 219 puts the last line at top-14, and offset 220 wraps to 0. The
    // cycle > 0 test avoids a modulo by zero when the widget has no height and no lines.
    const int cycle = area + lineHeight * int(Lines.size());
    // Lines enter at the bottom, leave at the top, and start again (cycled).
    const int y0 = top + area - (cycle > 0 ? m_offset % cycle : 0);
    for (int i = 0; i < Lines.size(); ++i) {
        const QRect r(0, y0 + i * lineHeight, width(), lineHeight);
        // Each line is drawn twice, first in the light colour one pixel up and left, then in the
        // text colour over it.
        p.setPen(palette().light().color()); // raised text
        p.drawText(r.translated(-1, -1), Qt::AlignHCenter, Lines.at(i));
        p.setPen(palette().windowText().color());
        p.drawText(r, Qt::AlignHCenter, Lines.at(i));
    }
}

void TSecretPanel::mouseDoubleClickEvent(QMouseEvent *)
{
    emit DblClick();
}

// The label only looks like a link; the click itself is handled in TfrmAbout::eventFilter, once
// the constructor installs the filter on it.
static QLabel *linkLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setCursor(Qt::PointingHandCursor);
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
    label->setStyleSheet(QStringLiteral("color: blue"));
    return label;
}

TfrmAbout::TfrmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("O programu"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildProgramGroup());
    layout->addWidget(buildHostingGroup());
    // The links and the pictures answer clicks (eventFilter).
    for (QLabel *l : {lblHlavni, lblEmail, lblHomepage, lblCorvel, Image1})
        l->installEventFilter(this);
    layout->addWidget(buildOKButton(), 0, Qt::AlignHCenter);
    connect(OKButton, &QPushButton::clicked, this, Guarded(this, &TfrmAbout::OKButtonClick));
    connect(SecretPanel1, &TSecretPanel::DblClick, this, Guarded(this, &TfrmAbout::SecretPanel1DblClick));
    // While the credits play, the icon is disabled, and eventFilter ignores its double clicks
    // then.
    connect(SecretPanel1, &TSecretPanel::StartPlay, this, Guarded([this] { ProgramIcon->setEnabled(false); }));
    connect(SecretPanel1, &TSecretPanel::StopPlay, this, Guarded([this] { ProgramIcon->setEnabled(true); }));
    // Must come after buildProgramGroup, which creates Label5.
    FormCreate();
}

// The program's name, version and author, with the panel that plays in their place.
QGroupBox *TfrmAbout::buildProgramGroup()
{
    grpMAIN = new QGroupBox(this);
    auto *main = new QHBoxLayout(grpMAIN);
    ProgramIcon = new QLabel(grpMAIN);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setPixmap(windowIcon().pixmap(48, 48));
    ProgramIcon->setCursor(Qt::PointingHandCursor);
    // The icon gets its own filter here; the constructor's loop covers only the click targets.
    ProgramIcon->installEventFilter(this);
    main->addWidget(ProgramIcon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    Label1 = new QLabel(tr("Orvane STANDARD"), grpMAIN);
    QFont big = Label1->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    Label1->setFont(big);
    Label5 = new QLabel(grpMAIN);
    Label6 = new QLabel(tr("HTML editor pro Windows95/NT"), grpMAIN);
    lblHlavni = linkLabel(QStringLiteral("https://orvane.example.org/"), grpMAIN);
    lblAUTOR = new QLabel(tr("Autor:"), grpMAIN);
    lblEmail = linkLabel(QStringLiteral("autor@orvane.example.org"), grpMAIN);
    lblHomepage = linkLabel(QStringLiteral("https://orvane.example.org/autor/"), grpMAIN);
    for (QWidget *w : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label5),
                       static_cast<QWidget *>(Label6), static_cast<QWidget *>(lblHlavni),
                       static_cast<QWidget *>(lblAUTOR), static_cast<QWidget *>(lblEmail),
                       static_cast<QWidget *>(lblHomepage)})
        texts->addWidget(w);
    main->addLayout(texts, 1);
    SecretPanel1 = new TSecretPanel(grpMAIN);
    SecretPanel1->setObjectName(QStringLiteral("SecretPanel1"));
    // The empty strings leave blank rows between the blocks of credits.
    SecretPanel1->Lines = {tr("Orvane"), tr("HTML editor"), QString(), tr("Autor: Orvane"),
                           tr("Praha"), tr("1999"), QString(), tr("Všem, kdo píší stránky ručně.")};
    SecretPanel1->setMinimumSize(220, 140);
    // Stays hidden until ProgramIconDblClick; it shares the row's stretch with the texts.
    SecretPanel1->hide();
    main->addWidget(SecretPanel1, 1);
    return grpMAIN;
}

QGroupBox *TfrmAbout::buildHostingGroup()
{
    grpHOSTING = new QGroupBox(this);
    auto *hosting = new QHBoxLayout(grpHOSTING);
    lblHOSTING = new QLabel(tr("Stránky programu:"), grpHOSTING);
    lblCorvel = linkLabel(QStringLiteral("https://orvane.example.org/"), grpHOSTING);
    Image1 = new QLabel(grpHOSTING);
    Image1->setPixmap(windowIcon().pixmap(24, 24));
    Image1->setCursor(Qt::PointingHandCursor);
    hosting->addWidget(lblHOSTING);
    hosting->addWidget(lblCorvel);
    hosting->addWidget(Image1);
    hosting->addStretch(1);
    return grpHOSTING;
}

QPushButton *TfrmAbout::buildOKButton()
{
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setDefault(true);
    return OKButton;
}

void TfrmAbout::FormCreate()
{
    Label5->setText(GetProductVersion());
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *e)
{
    // Every double click on the icon is consumed, even while it is disabled, so none reaches the
    // label itself.
    if (watched == ProgramIcon && e->type() == QEvent::MouseButtonDblClick) {
        if (ProgramIcon->isEnabled())
            ProgramIconDblClick();
        return true;
    }
    // Links react on left-button release, and the event is not consumed: it still goes on to
    // QDialog::eventFilter.
    if (e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        if (watched == lblEmail)
            lblEmailClick();
        else if (watched == lblHlavni || watched == lblHomepage || watched == lblCorvel)
            OpenLink(static_cast<QLabel *>(watched)->text());
        else if (watched == Image1)
            OpenLink(lblCorvel->text());
    }
    return QDialog::eventFilter(watched, e);
}

void TfrmAbout::lblEmailClick()
{
    // The mailto: prefix lets the desktop's mail handler take the address.
    OpenLink(QStringLiteral("mailto:") + lblEmail->text());
}

void TfrmAbout::ProgramIconDblClick()
{
    // The panel is shown before Play, so the first timer tick repaints a visible widget.
    SecretPanel1->show();
    SecretPanel1->Play();
}

void TfrmAbout::SecretPanel1DblClick()
{
    SecretPanel1->Stop();
    SecretPanel1->hide();
}

void TfrmAbout::OKButtonClick()
{
    // Stopping first emits StopPlay, which re-enables the icon before the dialog closes.
    SecretPanel1->Stop();
    SecretPanel1->hide();
    accept();
}

// Unlike OKButtonClick, this ends with Rejected; AboutItem1Click does not look at the result.
void TfrmAbout::reject()
{
    // Esc and the title bar work as "OK".
    SecretPanel1->Stop();
    SecretPanel1->hide();
    QDialog::reject();
}

void AboutItem1Click(TMainForm *form)
{
    // The dialog lives on the stack: exec blocks until it closes, and returning frees it.
    TfrmAbout box(form);
    box.exec();
}
