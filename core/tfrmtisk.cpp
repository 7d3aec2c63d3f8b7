/*
 * Builds and runs the print dialog. The constructor fills two tabs: "Tisk" holds the range, copies
 * and print-to-file controls, and "Možnosti" holds the header and footer choices with their
 * previews. It then adds the buttons and Ctrl+PageUp/PageDown page keys, and lastly binds the
 * active tab and both combos to a TFormStorage section. Every window activation reruns
 * FormActivate, which reads the main window's active editor again. btnTisk1Click prints that
 * editor's lines on ProgramPrinter. mmPrintClick creates the single frmTisk on first use and shows
 * it.
 */
#include "tfrmtisk.h"

#include "exception.h"
#include "guarded.h"
#include "programprinter.h"
#include "sysutils.h"
#include "thelp.h"
#include "tformstorage.h"
#include "tmainform.h"
#include "trxrichedit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// A QPointer turns null when the dialog is deleted, so InstallPrintDialog builds a new one after
// that.
QPointer<TfrmTisk> frmTisk;

TfrmTisk::TfrmTisk(TMainForm *mainForm, const QString &iniFileName, QWidget *parent)
    : QDialog(parent), m_mainForm(mainForm)
{
    setObjectName(QStringLiteral("frmTisk"));
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    WinHelp::bindHelpKey(this, 23);

    auto *layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // "Tisk" is added first and gets tab index 0; "Možnosti" gets index 1.
    buildPrintPage();
    buildOptionsPage();
    layout->addWidget(PageControl1);
    layout->addLayout(buildButtons());
    // The page keys step through PageControl1, so they come after both tabs exist.
    buildPageKeys();
    connectHandlers();

    // Runs last: the storage callbacks read PageControl1 and the combos, which must already exist.
    FormCreate(iniFileName);
}

void TfrmTisk::buildPrintPage()
{
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto *printPage = new QVBoxLayout(TabSheet2);
    printPage->addWidget(buildRangeGroup());
    printPage->addWidget(buildCopiesGroup());

    chkPrintToFile = new QCheckBox(tr("tisk do souboru"), TabSheet2);
    chkPrintToFile->setObjectName(QStringLiteral("chkPrintToFile"));
    printPage->addWidget(chkPrintToFile);
    printPage->addStretch(1);
    PageControl1->addTab(TabSheet2, tr("Tisk"));
}

QGroupBox *TfrmTisk::buildRangeGroup()
{
    auto *range = new QGroupBox(tr("Rozsah tisku"), TabSheet2);
    auto *rangeLayout = new QVBoxLayout(range);
    rdAll = new QRadioButton(tr("vše"), range);
    rdAll->setObjectName(QStringLiteral("rdAll"));
    // "vše" is the default; FormActivate checks it again on every activation.
    rdAll->setChecked(true);
    rdPages = new QRadioButton(tr("stránky"), range);
    rdPages->setObjectName(QStringLiteral("rdPages"));
    edtFrom = new QLineEdit(QStringLiteral("1"), range);
    edtFrom->setObjectName(QStringLiteral("edtFrom"));
    edtTo = new QLineEdit(range);
    edtTo->setObjectName(QStringLiteral("edtTo"));
    auto *pagesRow = new QHBoxLayout;
    pagesRow->addWidget(rdPages);
    auto *fromLabel = new QLabel(tr("od:"), range);
    fromLabel->setBuddy(edtFrom);
    pagesRow->addWidget(fromLabel);
    pagesRow->addWidget(edtFrom);
    auto *toLabel = new QLabel(tr("do"), range);
    toLabel->setBuddy(edtTo);
    pagesRow->addWidget(toLabel);
    pagesRow->addWidget(edtTo);
    rdBlock = new QRadioButton(tr("výběr"), range);
    rdBlock->setObjectName(QStringLiteral("rdBlock"));
    rangeLayout->addWidget(rdAll);
    rangeLayout->addLayout(pagesRow);
    rangeLayout->addWidget(rdBlock);
    return range;
}

QGroupBox *TfrmTisk::buildCopiesGroup()
{
    auto *copies = new QGroupBox(tr("Kopie"), TabSheet2);
    auto *copiesLayout = new QHBoxLayout(copies);
    edtKopii = new QLineEdit(QStringLiteral("1"), copies);
    edtKopii->setObjectName(QStringLiteral("edtKopii"));
    // The up-down control steps the number in the edit; the edit stays the value printing reads.
    UpDown1 = new QSpinBox(copies);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    // The edit can hold any text; only values from 1 to 999 reach the spin box.
    UpDown1->setRange(1, 999);
    UpDown1->setWrapping(false);
    UpDown1->setValue(1);
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // A square, text-free spin box leaves only the arrows visible beside the edit, which shows the
    // number.
    UpDown1->setFixedWidth(UpDown1->sizeHint().height());
    UpDown1->setStyleSheet(QStringLiteral("QSpinBox { color: transparent; }"));
    auto *copiesLabel = new QLabel(tr("Počet"), copies);
    copiesLabel->setBuddy(edtKopii);
    copiesLayout->addWidget(copiesLabel);
    copiesLayout->addWidget(edtKopii);
    copiesLayout->addWidget(UpDown1);
    copiesLayout->addStretch(1);
    // setText does not emit textEdited, so a step of the arrows updates the edit without feeding
    // back into the spin box.
    connect(UpDown1, &QSpinBox::valueChanged, this,
            Guarded([this](int v) { edtKopii->setText(QString::number(v)); }));
    // The spin box follows the edit only when the text is an integer within 1..999. The signal
    // blocker stops valueChanged from rewriting the edit while the user types: typing "007" sets
    // the spin box to 7 but leaves the text as typed. Text such as "0" or "x" leaves the spin box
    // at its last value.
    connect(edtKopii, &QLineEdit::textEdited, this, Guarded([this](const QString &text) {
        int v = 0;
        if (TryStrToInt(text, v) && v >= UpDown1->minimum() && v <= UpDown1->maximum()) {
            const QSignalBlocker block(UpDown1);
            UpDown1->setValue(v);
        }
    }));
    return copies;
}

void TfrmTisk::buildOptionsPage()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto *optionsPage = new QVBoxLayout(TabSheet1);
    auto *hf = new QGroupBox(tr("Záhlaví a zápatí"), TabSheet1);
    auto *hfLayout = new QFormLayout(hf);
    cmbZahlavi = new QComboBox(hf);
    cmbZahlavi->setObjectName(QStringLiteral("cmbZahlavi"));
    // cmbZahlaviChange relies on this order: 1 to 4 build a preview and 5 is the own text.
    cmbZahlavi->addItems({tr("žádné"), tr("datum"), tr("název souboru"), tr("datum + název souboru"),
                          tr("název souboru + datum"), tr("vlastní text")});
    cmbZapati = new QComboBox(hf);
    cmbZapati->setObjectName(QStringLiteral("cmbZapati"));
    // "číslo stránky" at index 1 moves every later entry down by one, so the own text is index 6
    // here.
    cmbZapati->addItems({tr("žádné"), tr("číslo stránky"), tr("datum"), tr("název souboru"),
                         tr("datum + název souboru"), tr("název souboru + datum"), tr("vlastní text")});
    edtFileName = new QLineEdit(hf);
    edtFileName->setObjectName(QStringLiteral("edtFileName"));
    Label4 = new QLabel(hf);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(hf);
    Label5->setObjectName(QStringLiteral("Label5"));
    Edit1 = new QLineEdit(hf);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Shown only when "vlastní text" is chosen.
    Edit1->hide();
    Edit2 = new QLineEdit(hf);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->hide();
    hfLayout->addRow(tr("Záhlaví:"), cmbZahlavi);
    // The rows with an empty label place the preview and own-text edit under their combo.
    hfLayout->addRow(QString(), Label4);
    hfLayout->addRow(QString(), Edit1);
    hfLayout->addRow(tr("Zápatí:"), cmbZapati);
    hfLayout->addRow(QString(), Label5);
    hfLayout->addRow(QString(), Edit2);
    hfLayout->addRow(tr("Název souboru:"), edtFileName);
    optionsPage->addWidget(hf);
    optionsPage->addStretch(1);
    PageControl1->addTab(TabSheet1, tr("Možnosti"));
}

QHBoxLayout *TfrmTisk::buildButtons()
{
    auto *buttons = new QHBoxLayout;
    btnTisk1 = new QPushButton(tr("&Tisk"), this);
    btnTisk1->setObjectName(QStringLiteral("btnTisk1"));
    btnTisk1->setDefault(true);
    btnStorno = new QPushButton(tr("&Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnOption = new QPushButton(tr("&Nastavení..."), this);
    btnOption->setObjectName(QStringLiteral("btnOption"));
    buttons->addWidget(btnTisk1);
    buttons->addWidget(btnStorno);
    buttons->addWidget(btnOption);
    buttons->addStretch(1);
    return buttons;
}

void TfrmTisk::buildPageKeys()
{
    // Hidden pop-up menu: its keys switch the pages.
    auto *next = new QAction(tr("Next page"), this);
    next->setObjectName(QStringLiteral("Dalzloka1"));
    next->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    // The actions are in no menu; being added to the dialog with this context makes their keys
    // work anywhere in the dialog's window.
    next->setShortcutContext(Qt::WindowShortcut);
    addAction(next);
    auto *prev = new QAction(tr("Previous page"), this);
    prev->setObjectName(QStringLiteral("Pedchozzloka1"));
    prev->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    prev->setShortcutContext(Qt::WindowShortcut);
    addAction(prev);
    connect(next, &QAction::triggered, this, Guarded(this, &TfrmTisk::Dalzloka1Click));
    connect(prev, &QAction::triggered, this, Guarded(this, &TfrmTisk::Pedchozzloka1Click));
}

void TfrmTisk::connectHandlers()
{
    connect(btnTisk1, &QPushButton::clicked, this, Guarded(this, &TfrmTisk::btnTisk1Click));
    // "&Storno" only closes the dialog (hides it, since it is modeless) and changes no setting.
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOption, &QPushButton::clicked, this, Guarded(this, &TfrmTisk::btnOptionClick));
    // textChanged also fires on changes made by code, not just by typing.
    connect(edtFrom, &QLineEdit::textChanged, this, Guarded(this, &TfrmTisk::edtFromChange));
    connect(edtTo, &QLineEdit::textChanged, this, Guarded(this, &TfrmTisk::edtToChange));
    // Only the user's choice updates the previews (restored choices leave them as they were).
    connect(cmbZahlavi, &QComboBox::activated, this, Guarded(this, &TfrmTisk::cmbZahlaviChange));
    connect(cmbZapati, &QComboBox::activated, this, Guarded(this, &TfrmTisk::cmbZapatiChange));
}

QString TfrmTisk::DefaultIniFileName()
{
    // Example: a program file "a.b.exe" gives "a.b.INI", since completeBaseName cuts only the last
    // suffix.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
           + QStringLiteral(".INI");
}

void TfrmTisk::FormCreate(const QString &iniFileName)
{
    cmbZahlavi->setCurrentIndex(0);
    cmbZapati->setCurrentIndex(0);

    FormStorage1 = new TFormStorage(this);
    FormStorage1->setObjectName(QStringLiteral("FormStorage1"));
    FormStorage1->FormClassName = QStringLiteral("TfrmTisk");
    FormStorage1->IniFileName = iniFileName;
    FormStorage1->IniSection = QStringLiteral("TfrmTisk");
    // The active tab is stored by its object name. On restore the names are compared
    // case-insensitively, and a name that matches no tab leaves the current tab unchanged.
    FormStorage1->addString(
        QStringLiteral("PageControl1_ActivePage"),
        [this] { return PageControl1->currentWidget()->objectName(); },
        [this](const QString &name) {
            for (int i = 0; i < PageControl1->count(); ++i)
                if (PageControl1->widget(i)->objectName().compare(name, Qt::CaseInsensitive) == 0)
                    PageControl1->setCurrentIndex(i);
        });
    FormStorage1->addComboText(cmbZahlavi);
    FormStorage1->addComboText(cmbZapati);
}

bool TfrmTisk::event(QEvent *e)
{
    // The base class handles the event first, and its result is returned unchanged.
    const bool result = QDialog::event(e);
    // Fires each time the dialog regains activation, such as when the user returns from the main
    // window, so it picks up the document active at that moment.
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return result;
}

void TfrmTisk::FormActivate()
{
    TRxRichEdit *editor = m_mainForm ? m_mainForm->ActiveEditor() : nullptr;
    const QString name = editor ? editor->Hint() : QString();
    rdAll->setChecked(true);
    // A name that already holds "[" is used as is. Otherwise it is bracketed: "a.htm" gives "Tisk
    // [a.htm]".
    if (name.contains(QLatin1Char('[')))
        setWindowTitle(tr("Tisk ") + name);
    else
        setWindowTitle(tr("Tisk [") + name + QLatin1Char(']'));
    edtFileName->setText(name);
    rdBlock->setEnabled(editor && editor->SelLength() > 0);
    // Without a document there is nothing to print.
    btnTisk1->setEnabled(editor != nullptr);
}

void TfrmTisk::edtFromChange()
{
    // Emptying "od" disables "do".
    edtTo->setEnabled(!edtFrom->text().isEmpty());
}

void TfrmTisk::edtToChange()
{
    // Any change to "do", even clearing it, selects "stránky".
    rdPages->setChecked(true);
}

QString TfrmTisk::DateText(const QDateTime &when)
{
    const QLocale locale = QLocale::system();
    // Example: a long time "14:05:33 CET" has its first colon at 2, and left(5) keeps "14:05". A
    // time without a colon is kept whole.
    QString time = locale.toString(when.time(), QLocale::LongFormat);
    const int colon = time.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        time = time.left(colon + 3);
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') + time;
}

QString TfrmTisk::PreviewText(const QString &text)
{
    // 41 characters give 37 + 3 = 40; a 40-character text stays unchanged, so a preview never
    // exceeds 40 characters.
    if (text.length() >= 41)
        return text.left(37) + QStringLiteral("...");
    return text;
}

void TfrmTisk::cmbZahlaviChange()
{
    // The date is taken when the choice is made, not when the page is printed.
    const QString date = DateText(QDateTime::currentDateTime());
    const QString name = edtFileName->text();
    const int choice = cmbZahlavi->currentIndex();
    QString text;
    switch (choice) {
    case 1: text = date; break;
    case 2: text = name; break;
    case 3: text = date + QLatin1Char(' ') + name; break;
    case 4: text = name + QLatin1Char(' ') + date; break;
    default: break;
    }
    Label4->setText(PreviewText(text));
    // "žádné" (0) leaves both the label and the edit hidden; the own text (5) hides the label and
    // shows the edit, then focuses it.
    Label4->setVisible(choice >= 1 && choice <= 4);
    Edit1->setVisible(choice == 5);
    if (choice == 5)
        Edit1->setFocus(Qt::OtherFocusReason);
}

void TfrmTisk::cmbZapatiChange()
{
    const QString date = DateText(QDateTime::currentDateTime());
    const QString name = edtFileName->text();
    const int choice = cmbZapati->currentIndex();
    QString text;
    switch (choice) {
    // The page text is previewed literally; nothing here replaces the placeholder.
    case 1: text = QStringLiteral("Strana {$PAGE}"); break;
    case 2: text = date; break;
    case 3: text = name; break;
    case 4: text = date + QLatin1Char(' ') + name; break;
    case 5: text = name + QLatin1Char(' ') + date; break;
    default: break;
    }
    Label5->setText(PreviewText(text));
    Label5->setVisible(choice >= 1 && choice <= 5);
    Edit2->setVisible(choice == 6);
    if (choice == 6)
        Edit2->setFocus(Qt::OtherFocusReason);
}

void TfrmTisk::Dalzloka1Click()
{
    // Wraps around: on the last of two tabs, (1 + 1) % 2 returns to tab 0.
    PageControl1->setCurrentIndex((PageControl1->currentIndex() + 1) % PageControl1->count());
}

void TfrmTisk::Pedchozzloka1Click()
{
    const int n = PageControl1->count();
    // Adding n keeps the operand non-negative: from tab 0 of 2, (0 + 2 - 1) % 2 gives tab 1.
    PageControl1->setCurrentIndex((PageControl1->currentIndex() + n - 1) % n);
}

void TfrmTisk::btnOptionClick()
{
    QPrintDialog dialog(&ProgramPrinter(), this);
    // The result is not checked; the settings are made on the printer that ProgramPrinter gives.
    dialog.exec();
}

void TfrmTisk::btnTisk1Click()
{
    TRxRichEdit *editor = m_mainForm ? m_mainForm->ActiveEditor() : nullptr;
    // Without an active document nothing is printed.
    if (!editor)
        return;
    const int copies = StrToInt(edtKopii->text());
    // A count of zero or less returns silently.
    if (copies <= 0)
        return;
    QPrinter &printer = ProgramPrinter();
    // A PDF printer with no file yet: the user names it in the printer dialog first; an
    // earlier print's file is overwritten only when the user says so, else named anew.
    if (PrintsIntoFile(printer) && (printer.outputFileName().isEmpty() || !MayOverwritePrintFile(printer, this))) {
        QPrintDialog dialog(&printer, this);
        // A cancelled dialog, or one that leaves no file name, prints nothing.
        if (dialog.exec() != QDialog::Accepted || printer.outputFileName().isEmpty())
            return;
    }
    const QStringList lines = editor->Lines();
    const QFont font = editor->font();
    // On a printer each copy is a job of its own. The PDF file that stands in for a missing
    // printer would be rewritten by every job, keeping only the last copy: there the copies
    // go one after the other into the one file.
    const bool oneFile = PrintsIntoFile(printer);
    // Example with 3 copies: a real printer gets three calls of one copy each, while file output
    // gets a single call carrying all 3.
    for (int i = 0; i < (oneFile ? 1 : copies); ++i)
        if (!PrintTextLines(printer, lines, font, EditorTabColumns(*editor), oneFile ? copies : 1))
            throw Exception(tr("I/O error"));
    // Runs only after every copy has printed without error.
    ReportPrintFile(printer, this);
}

void InstallPrintDialog(TMainForm *form)
{
    // The main window is its parent, so the dialog is deleted along with the main window.
    if (!frmTisk)
        frmTisk = new TfrmTisk(form, TfrmTisk::DefaultIniFileName(), form);
}

void mmPrintClick(TMainForm *form)
{
    InstallPrintDialog(form);
    if (!frmTisk)
        return;
    frmTisk->show();
    frmTisk->raise();
    frmTisk->activateWindow();
    // Also called directly, so the fields follow the current document even when no new activation
    // event arrives, as when the dialog is already active.
    frmTisk->FormActivate();
}
