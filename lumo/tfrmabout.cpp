/*
 * Builds the About dialog and reacts to clicks on its link labels. The constructor lays out the
 * first tab, then calls FormCreate, which sets the version text. FormCreate adds the second tab
 * only when the information file for the stored language code can be opened. The fixed size is
 * computed after that, so it can account for the second tab. The link labels do not handle clicks
 * themselves: the dialog watches them as an event filter and sends each click through openAddress.
 */
#include "tfrmabout.h"

#include "appdir.h"
#include "codepage.h"
#include "guarded.h"
#include "transl.h"
#include "tregistry.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace Lumo {

namespace {
// Styles a plain label to look like a hyperlink; clicks reach it only through the dialog's event
// filter.
QLabel *link(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setCursor(Qt::PointingHandCursor);
    l->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    return l;
}

// Opens an address with the desktop's default program for it. Only web and mail addresses
// are handed on: a label's text never starts a local program.
void openAddress(const QUrl &url)
{
    // Any other scheme, including file or an empty scheme from unparseable text, is silently
    // dropped.
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")
        || url.scheme() == QLatin1String("mailto"))
        QDesktopServices::openUrl(url);
}
} // namespace

TfrmAbout::TfrmAbout(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("O programu"));
    auto *top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    top->addWidget(PageControl1);

    // Created without a parent; addTab reparents it into the tab widget.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *g = new QGridLayout(TabSheet1);
    auto *title = new QLabel(QStringLiteral("Orvane Lumo"), TabSheet1);
    QFont big = title->font();
    // Six points above the dialog's default font size.
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    g->addWidget(title, 0, 0, 1, 2);
    g->addWidget(new QLabel(tr("Verze:"), TabSheet1), 1, 0);
    Label5 = new QLabel(TabSheet1);
    Label5->setObjectName(QStringLiteral("Label5"));
    g->addWidget(Label5, 1, 1);
    g->addWidget(new QLabel(tr("Textový editor pro každodenní práci."), TabSheet1), 2, 0, 1, 2);
    g->addWidget(new QLabel(tr("Autor: tým Orvane"), TabSheet1), 3, 0, 1, 2);
    lblHlavni = link(QStringLiteral("lblHlavni"), QStringLiteral("https://orvane.example.org/"), TabSheet1);
    g->addWidget(lblHlavni, 4, 0, 1, 2);
    g->addWidget(new QLabel(tr("E-mail:"), TabSheet1), 5, 0);
    lblEmail = link(QStringLiteral("lblEmail"), QStringLiteral("lumo@orvane.example.org"), TabSheet1);
    g->addWidget(lblEmail, 5, 1);
    g->addWidget(new QLabel(tr("Domovská stránka:"), TabSheet1), 6, 0);
    lblHomepage = link(QStringLiteral("lblHomepage"), QStringLiteral("https://orvane.example.org/lumo/"), TabSheet1);
    g->addWidget(lblHomepage, 6, 1);
    g->setRowStretch(7, 1);
    PageControl1->addTab(TabSheet1, tr("O programu"));

    // Added to the tab widget only by FormCreate, and only when an information file was read.
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto *l2 = new QVBoxLayout(TabSheet2);
    Memo1 = new QPlainTextEdit(TabSheet2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setStyleSheet(QStringLiteral("background: silver;"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l2->addWidget(Memo1);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    top->addWidget(OKButton, 0, Qt::AlignHCenter);
    // The handler is wrapped by Guarded together with the dialog pointer.
    connect(OKButton, &QPushButton::clicked, this, Guarded(this, &TfrmAbout::OKButtonClick));

    // Makes mouse events on the three link labels pass through TfrmAbout::eventFilter first.
    for (QLabel *l : {lblHlavni, lblEmail, lblHomepage})
        l->installEventFilter(this);

    // Must run before the size is fixed, because adding the second tab can raise minimumSizeHint.
    FormCreate();
    // 298 x 311, larger only where this desktop's fonts need it to show every text whole.
    setFixedSize(QSize(298, 311).expandedTo(minimumSizeHint()));
}

QString TfrmAbout::LanguageCode()
{
    TRegistry reg(HKEY_CURRENT_USER);
    QString code;
    // The value is named after the program file, so each program keeps its own language entry; a
    // missing or blank value falls back to "CSY".
    if (reg.OpenKey(QStringLiteral("Software\\Borland\\Locales"), true))
        code = reg.ReadString(ProgramFile()).trimmed();
    return code.isEmpty() ? QStringLiteral("CSY") : code;
}

QString TfrmAbout::InfoFileName(const QString &code)
{
    // The code comes from the registry: it names a file in the program folder and nothing else.
    if (code.contains(QLatin1Char('/')) || code.contains(QLatin1Char('\\')) || code.contains(QStringLiteral("..")))
        return QString();
    return AppDir::dataFile(QStringLiteral("orvn_") + code + QStringLiteral(".txt"));
}

void TfrmAbout::FormCreate()
{
    Label5->setText(QStringLiteral("2.2"));
    const QString file = InfoFileName(LanguageCode());
    QFile f(file);
    // The empty-name check comes first, and isFile rejects a folder that happens to carry the
    // expected name.
    if (!file.isEmpty() && QFileInfo(file).isFile() && f.open(QIODevice::ReadOnly)) {
        PageControl1->addTab(TabSheet2, tr("Informace"));
        // The bytes are decoded through CodePage, and CRLF pairs become single newlines so the
        // text shows no stray line-end characters.
        Memo1->setPlainText(CodePage::decode(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *e)
{
    // Acts on release rather than press, and still hands the event on, so the label's own handling
    // is unchanged.
    if (e->type() == QEvent::MouseButtonRelease) {
        if (watched == lblHlavni)
            lblHlavniClick();
        else if (watched == lblEmail)
            lblEmailClick();
        else if (watched == lblHomepage)
            lblHomepageClick();
    }
    return QDialog::eventFilter(watched, e);
}

void TfrmAbout::OKButtonClick()
{
    accept();
}

void TfrmAbout::lblHlavniClick()
{
    openAddress(QUrl(lblHlavni->text()));
}

void TfrmAbout::lblEmailClick()
{
    // The label shows a bare address, so the scheme is added here before the address is checked
    // and opened.
    openAddress(QUrl(QStringLiteral("mailto:") + lblEmail->text()));
}

void TfrmAbout::lblHomepageClick()
{
    openAddress(QUrl(lblHomepage->text()));
}

} // namespace Lumo
