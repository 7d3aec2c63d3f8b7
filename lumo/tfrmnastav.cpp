/*
 * Implements the settings dialog, whose tabs cover launchers, the template font and colours, and
 * user tags. It edits a sample editor, and only OK copies the sample's font and colours to the
 * main window's template and active editor. User tags are kept as the rows of lstZNACKY plus three
 * string lists (StrHOTKEYS, StrSTART, StrEND) that share the row index. The field handlers write
 * back to the selected row unless m_loading is set while a row is being loaded. FormStorage1 fills
 * and saves all four lists, and OK rebuilds the main window's user-tag items from them.
 */
#include "tfrmnastav.h"

#include "fieldtext.h"
#include "guarded.h"
#include "lumomainform.h"
#include "lumosettings.h"
#include "mainroutines.h"
#include "menukeys.h"
#include "msgbox.h"
#include "safewrite.h"
#include "tregistry.h"
#include "trxrichedit.h"
#include "vclvalues.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace Lumo {

// Holds sixteen name and colour pairs. Their order is the combo's order, and the constructor
// selects the last entry, white.
QList<QPair<QString, QColor>> TfrmNASTAV::StandardColors()
{
    return {
        {tr("černá"), QColor(0, 0, 0)},           {tr("kaštanová"), QColor(128, 0, 0)},
        {tr("zelená"), QColor(0, 128, 0)},        {tr("olivová"), QColor(128, 128, 0)},
        {tr("námořnická modř"), QColor(0, 0, 128)}, {tr("fialová"), QColor(128, 0, 128)},
        {tr("šedozelená"), QColor(0, 128, 128)},  {tr("šedá"), QColor(128, 128, 128)},
        {tr("stříbrná"), QColor(192, 192, 192)},  {tr("červená"), QColor(255, 0, 0)},
        {tr("žlutozelená"), QColor(0, 255, 0)},   {tr("žlutá"), QColor(255, 255, 0)},
        {tr("modrá"), QColor(0, 0, 255)},         {tr("fuchsiová"), QColor(255, 0, 255)},
        {tr("akvamarínová"), QColor(0, 255, 255)}, {tr("bílá"), QColor(255, 255, 255)},
    };
}

TfrmNASTAV::TfrmNASTAV(TMainForm *mainForm)
    : QDialog(mainForm)
    , m_main(mainForm)
{
    setObjectName(QStringLiteral("frmNASTAV"));
    setWindowTitle(tr("Nastavení"));
    auto *top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    top->addWidget(PageControl1);

    // The pages must exist before connectHandlers and bindStorage, because both use the widgets
    // the pages create. FormCreate runs last, once the sample editor exists.
    buildGeneralPage();
    buildFontsPage();
    buildTagsPage();
    PageControl1->setCurrentIndex(0);
    top->addWidget(buildButtons());
    connectHandlers();
    bindStorage();

    // A fixed frame of 327 x 301, larger only where this desktop's fonts need it.
    setFixedSize(QSize(327, 301).expandedTo(minimumSizeHint()));

    FormCreate();
}

// "Obecné": launchers.
void TfrmNASTAV::buildGeneralPage()
{
    auto *general = new QWidget;
    auto *gl = new QVBoxLayout(general);
    auto *links = new QGroupBox(tr("Zástupci"), general);
    auto *ll = new QVBoxLayout(links);
    Button4 = new QPushButton(tr("Přidat do složky &ODESLAT"), links);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button3 = new QPushButton(tr("Přidat na &PLOCHU"), links);
    Button3->setObjectName(QStringLiteral("Button3"));
    ll->addWidget(Button4);
    ll->addWidget(Button3);
    gl->addWidget(links);
    gl->addStretch();
    PageControl1->addTab(general, tr("Obecné"));
}

// "Písmo/barvy": the template's font and colours.
void TfrmNASTAV::buildFontsPage()
{
    auto *fonts = new QWidget;
    auto *fl = new QVBoxLayout(fonts);
    auto *set = new QGroupBox(tr("Nastavení"), fonts);
    auto *sg = new QGridLayout(set);
    // Row 0 is the text colour and row 1 the background; cmbColorChange reads which of the two
    // rows is selected.
    lstTextBarva = new QListWidget(set);
    lstTextBarva->setObjectName(QStringLiteral("lstTextBarva"));
    lstTextBarva->addItems({tr("barva textu"), tr("barva pozadí")});
    lstTextBarva->setMaximumHeight(48);
    cmbColor = new QComboBox(set);
    cmbColor->setObjectName(QStringLiteral("cmbColor"));
    for (const auto &[name, color] : StandardColors()) {
        QPixmap swatch(12, 12);
        swatch.fill(color);
        // Each entry carries its QColor as item data, so setColorBox can find an entry by colour
        // and cmbColorChange can read it back.
        cmbColor->addItem(QIcon(swatch), name, color);
    }
    cmbColor->setCurrentIndex(cmbColor->count() - 1);
    Button1 = new QPushButton(tr("Typ &písma..."), set);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(tr("&Standard"), set);
    Button2->setObjectName(QStringLiteral("Button2"));
    edit_vzor = new TRxRichEdit(set);
    edit_vzor->setObjectName(QStringLiteral("edit_vzor"));
    edit_vzor->setReadOnly(true);
    // Shows five lines of sample text so that font and colour changes are visible.
    edit_vzor->SetText(QStringList(5, tr("ukázka textu")).join(QLatin1Char('\n')));
    sg->addWidget(lstTextBarva, 0, 0);
    sg->addWidget(cmbColor, 1, 0);
    sg->addWidget(Button1, 0, 1);
    sg->addWidget(Button2, 1, 1);
    sg->addWidget(edit_vzor, 2, 0, 1, 2);
    fl->addWidget(set);
    PageControl1->addTab(fonts, tr("Písmo/barvy"));
}

// "Zkratky": user tags.
void TfrmNASTAV::buildTagsPage()
{
    auto *tags = new QWidget;
    auto *tl = new QVBoxLayout(tags);
    auto *keys = new QGroupBox(tr("Klávesové zkratky"), tags);
    auto *kg = new QGridLayout(keys);
    lstZNACKY = new QListWidget(keys);
    lstZNACKY->setObjectName(QStringLiteral("lstZNACKY"));
    RxSpeedButton1 = new QToolButton(keys);
    RxSpeedButton1->setObjectName(QStringLiteral("RxSpeedButton1"));
    RxSpeedButton1->setText(QStringLiteral("+"));
    RxSpeedButton1->setToolTip(tr("Přidat"));
    RxSpeedButton2 = new QToolButton(keys);
    RxSpeedButton2->setObjectName(QStringLiteral("RxSpeedButton2"));
    RxSpeedButton2->setText(QStringLiteral("-"));
    RxSpeedButton2->setToolTip(tr("Odstranit"));
    Edit1 = new QLineEdit(keys);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    HotKey2 = new QKeySequenceEdit(QKeySequence(QStringLiteral("Alt+A")), keys);
    HotKey2->setObjectName(QStringLiteral("HotKey2"));
    // Backspace empties the field. An empty sequence is then stored unchanged by HotKey2Exit,
    // since it skips normalising when the key is empty.
    ClearHotKeyWithBackspace(HotKey2);
    lblKeyTaken = new QLabel(keys);
    lblKeyTaken->setObjectName(QStringLiteral("lblKeyTaken"));
    lblKeyTaken->setWordWrap(true);
    memoSTART = new QPlainTextEdit(keys);
    memoSTART->setObjectName(QStringLiteral("memoSTART"));
    memoEND = new QPlainTextEdit(keys);
    memoEND->setObjectName(QStringLiteral("memoEND"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(RxSpeedButton1);
    buttons->addWidget(RxSpeedButton2);
    buttons->addStretch();
    // Each field under its label, as wide as the page allows beside the list: the name, a
    // shortcut such as "Ctrl+Shift+F12" and a line of markup show whole.
    const QFontMetrics fm = fontMetrics();
    // The width fits the longest typical shortcut text plus 24 pixels for the frame and margins.
    const int fieldWidth = fm.horizontalAdvance(QStringLiteral("Ctrl+Shift+Alt+F12")) + 24;
    Edit1->setMinimumWidth(fieldWidth);
    HotKey2->setMinimumWidth(fieldWidth);
    for (QPlainTextEdit *memo : {memoSTART, memoEND}) {
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("<div class=\"box\">")) + 40);
        // Makes room for three text lines plus the frame on both sides and a small margin.
        memo->setMinimumHeight(3 * fm.lineSpacing() + 2 * memo->frameWidth() + 8);
    }
    // Twice the width of the placeholder name that new entries receive.
    lstZNACKY->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("[Název]")) * 2);
    // Each label is made the buddy of the field it sits above.
    auto label = [keys](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, keys);
        l->setBuddy(buddy);
        return l;
    };
    // The list and the buttons each span all nine rows of the field column. The extra width is
    // shared 2:3 between the list and the fields.
    kg->addWidget(lstZNACKY, 0, 0, 9, 1);
    kg->addLayout(buttons, 0, 1, 9, 1);
    kg->addWidget(label(tr("Název:"), Edit1), 0, 2);
    kg->addWidget(Edit1, 1, 2);
    kg->addWidget(label(tr("Hotkey:"), HotKey2), 2, 2);
    kg->addWidget(HotKey2, 3, 2);
    kg->addWidget(lblKeyTaken, 4, 2);
    kg->addWidget(label(tr("Před vybraný text:"), memoSTART), 5, 2);
    kg->addWidget(memoSTART, 6, 2);
    kg->addWidget(label(tr("Za vybraný text:"), memoEND), 7, 2);
    kg->addWidget(memoEND, 8, 2);
    kg->setColumnStretch(0, 2);
    kg->setColumnStretch(2, 3);
    tl->addWidget(keys);
    PageControl1->addTab(tags, tr("Zkratky"));
}

QDialogButtonBox *TfrmNASTAV::buildButtons()
{
    auto *box = new QDialogButtonBox(this);
    // The access key is K, so it does not clash with other keys on the dialog.
    btnOK = box->addButton(tr("O&K"), QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnSTORNO = box->addButton(tr("Storno"), QDialogButtonBox::RejectRole);
    btnSTORNO->setObjectName(QStringLiteral("btnSTORNO"));
    return box;
}

void TfrmNASTAV::connectHandlers()
{
    // activated fires only on a user choice, not on setCurrentIndex. As a result, setColorBox in
    // FormCreate and Button2Click selects an entry without recolouring the sample.
    connect(cmbColor, &QComboBox::activated, this, Guarded(this, &TfrmNASTAV::cmbColorChange));
    connect(Button1, &QPushButton::clicked, this, Guarded(this, &TfrmNASTAV::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Guarded(this, &TfrmNASTAV::Button2Click));
    connect(Button3, &QPushButton::clicked, this, Guarded(this, &TfrmNASTAV::Button3Click));
    connect(Button4, &QPushButton::clicked, this, Guarded(this, &TfrmNASTAV::Button4Click));
    // Loads the row and moves the focus to the name; currentRowChanged below handles the loading
    // alone.
    connect(lstZNACKY, &QListWidget::itemClicked, this, Guarded(this, &TfrmNASTAV::lstZNACKYClick));
    // The fields always show the highlighted entry, whatever moved it (arrow keys, Home,
    // a typed letter): edits go to that entry.
    connect(lstZNACKY, &QListWidget::currentRowChanged, this, Guarded(this, &TfrmNASTAV::loadSelected));
    // textChanged also fires on the setText in loadSelected, so every change handler checks
    // m_loading first.
    connect(Edit1, &QLineEdit::textChanged, this, Guarded(this, &TfrmNASTAV::Edit1Change));
    // The shortcut is written when the field loses the focus (before another entry can be
    // highlighted), and at the field's own end of editing.
    connect(HotKey2, &QKeySequenceEdit::editingFinished, this, Guarded(this, &TfrmNASTAV::HotKey2Exit));
    // The filter catches FocusOut and calls HotKey2Exit; see eventFilter.
    HotKey2->installEventFilter(this);
    connect(memoSTART, &QPlainTextEdit::textChanged, this, Guarded(this, &TfrmNASTAV::memoSTARTChange));
    connect(memoEND, &QPlainTextEdit::textChanged, this, Guarded(this, &TfrmNASTAV::memoENDChange));
    connect(RxSpeedButton1, &QToolButton::clicked, this, Guarded(this, &TfrmNASTAV::RxSpeedButton1Click));
    connect(RxSpeedButton2, &QToolButton::clicked, this, Guarded(this, &TfrmNASTAV::RxSpeedButton2Click));
    connect(btnOK, &QPushButton::clicked, this, Guarded(this, &TfrmNASTAV::btnOKClick));
    connect(btnSTORNO, &QPushButton::clicked, this, Guarded(this, &TfrmNASTAV::btnSTORNOClick));
}

void TfrmNASTAV::bindStorage()
{
    // The user-tag lists, read when the dialog is shown and written whenever it closes.
    FormStorage1 = new TFormStorage(this);
    FormStorage1->setObjectName(QStringLiteral("FormStorage1"));
    // Settings go to the registry under the main window's options key rather than to an ini file.
    FormStorage1->UseRegistry = true;
    FormStorage1->RegistryKey = LumoSettings::OptionsKey();
    FormStorage1->IniSection = QStringLiteral("Options");
    FormStorage1->FormClassName = QStringLiteral("TfrmNASTAV");
    // The section is the main window's: the dialog keeps no place or size of its own there.
    FormStorage1->StorePlacement = false;
    // Turns a member list into the getter and setter pair that addStrings expects.
    auto listOf = [this](QStringList *list) {
        return std::pair{[list] { return *list; }, [list](const QStringList &v) { *list = v; }};
    };
    // Names come from and go back to the list widget itself. The setter leaves no row current, so
    // the fields stay unloaded until the user picks one.
    FormStorage1->addStrings(QLatin1String(LumoSettings::NamesList), [this] {
        QStringList names;
        for (int i = 0; i < lstZNACKY->count(); ++i)
            names << lstZNACKY->item(i)->text();
        return names;
    }, [this](const QStringList &names) {
        lstZNACKY->clear();
        lstZNACKY->addItems(names);
        lstZNACKY->setCurrentRow(-1);
    });
    // Each of these lists is read into, and saved from, a member list that runs parallel to the
    // list widget's rows.
    const auto end = listOf(&StrEND), hot = listOf(&StrHOTKEYS), start = listOf(&StrSTART);
    FormStorage1->addStrings(QLatin1String(LumoSettings::EndList), end.first, end.second);
    FormStorage1->addStrings(QLatin1String(LumoSettings::HotkeysList), hot.first, hot.second);
    FormStorage1->addStrings(QLatin1String(LumoSettings::StartList), start.first, start.second);
}

void TfrmNASTAV::FormCreate()
{
    // The sample starts from the main window's template, covering its font, its palette (which
    // holds the text colour) and its background colour.
    edit_vzor->setFont(m_main->editvzor2()->font());
    edit_vzor->setPalette(m_main->editvzor2()->palette());
    edit_vzor->SetColor(m_main->editvzor2()->Color());
    setColorBox(m_main->editvzor2()->Color());
}

void TfrmNASTAV::setColorBox(const QColor &color)
{
    // A background that is not one of the sixteen standard colours finds no entry, and the combo
    // keeps its current choice.
    const int i = cmbColor->findData(color);
    if (i >= 0)
        cmbColor->setCurrentIndex(i);
}

int TfrmNASTAV::selected() const
{
    // Returns a row only when the current item is also selected. After clearSelection the current
    // row survives, but this returns -1, and every field handler then does nothing.
    const int row = lstZNACKY->currentRow();
    return lstZNACKY->currentItem() && lstZNACKY->currentItem()->isSelected() ? row : -1;
}

void TfrmNASTAV::setEditsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, HotKey2, memoSTART, memoEND})
        w->setEnabled(enabled);
}

// Font and colours --------------------------------------------------------------------------

void TfrmNASTAV::cmbColorChange()
{
    const QColor color = cmbColor->currentData().value<QColor>();
    QListWidgetItem *item = lstTextBarva->currentItem();
    // When row 0 is selected, the chosen colour becomes the text colour. When row 1 or no row is
    // selected, it becomes the sample's background.
    if (item && item->isSelected() && lstTextBarva->row(item) == 0) {
        QPalette p = edit_vzor->palette();
        p.setColor(QPalette::Text, color);
        edit_vzor->setPalette(p);
    } else {
        edit_vzor->SetColor(color);
    }
}

void TfrmNASTAV::Button1Click()
{
    // The dialog starts on the font the sample really shows; OK without a change keeps the
    // sample's font as it is.
    QFont font = edit_vzor->font();
    if (ChooseFont(font, this))
        edit_vzor->setFont(font);
}

void TfrmNASTAV::Button2Click()
{
    // Resets the sample to the default editor family, size 8 and no style.
    TFontRecord r;
    r.Name = DefaultEditorFontFamily();
    r.Size = 8;
    r.Height = -11;
    r.Charset = 1;
    r.Color = 0;
    r.Style = QStringLiteral("[]");
    edit_vzor->setFont(FontFromRecord(r));
    QPalette p = edit_vzor->palette();
    // Resets the colours to black on white and points the combo at white, without touching the
    // template until OK.
    p.setColor(QPalette::Text, Qt::black);
    edit_vzor->setPalette(p);
    edit_vzor->SetColor(Qt::white);
    setColorBox(Qt::white);
}

// Launchers ----------------------------------------------------------------------------------

QString TfrmNASTAV::ShellFolder(const QString &valueName)
{
    TRegistry reg(HKEY_CURRENT_USER);
    // The path comes from the value of that name under the user's shell-folders key. When the key
    // or the value is missing or empty, a standard location is used instead.
    if (reg.OpenKey(QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders"), true)) {
        const QString dir = reg.ReadString(valueName);
        if (!dir.isEmpty())
            return dir;
    }
    // The comparison ignores case. "SendTo" maps to the applications folder, and any other name
    // maps to the desktop.
    if (valueName.compare(QStringLiteral("SendTo"), Qt::CaseInsensitive) == 0)
        return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

void TfrmNASTAV::Button4Click()
{
    // MakeLink writes a .desktop launcher beside the given .lnk name, pointing at this program's
    // executable with no arguments.
    MakeLink(QApplication::applicationFilePath(), QString(),
             ShellFolder(QStringLiteral("SendTo")) + QStringLiteral("/Orvane Lumo.lnk"), tr("Testování shortcut"));
}

void TfrmNASTAV::Button3Click()
{
    MakeLink(QApplication::applicationFilePath(), QString(),
             ShellFolder(QStringLiteral("Desktop")) + QStringLiteral("/Orvane Lumo.lnk"), tr("Testování shortcut"));
}

namespace {
// One Exec argument of a launcher: quoted, with the characters the format reserves escaped.
QString execArgument(const QString &arg)
{
    // Puts a backslash before each of ", `, $ and \, and doubles every %. For example, 50% becomes
    // "50%%".
    QString quoted;
    for (QChar c : arg) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    // The launcher format reads string values with their own backslash escapes.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return quoted;
}

QString oneLine(QString text)
{
    // Turns line breaks into spaces so the value cannot start a new key line in the launcher.
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}
} // namespace

QString TfrmNASTAV::LauncherText(const QString &target, const QString &arguments, const QString &name,
                                 const QString &description)
{
    // The target comes first, followed by each word that QProcess::splitCommand finds in the
    // arguments, each quoted separately. A trailing %F lets the desktop pass the chosen files.
    QString exec = execArgument(target);
    for (const QString &a : QProcess::splitCommand(arguments))
        exec += QLatin1Char(' ') + execArgument(a);
    exec += QStringLiteral(" %F");
    return QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=%1\nComment=%2\nExec=%3\nPath=%4\n"
                          "Terminal=false\nCategories=Utility;TextEditor;\nMimeType=text/plain;\n")
        .arg(oneLine(name), oneLine(description), exec, oneLine(QFileInfo(target).absolutePath()));
}

bool TfrmNASTAV::MakeLink(const QString &target, const QString &arguments, const QString &linkPath,
                          const QString &description)
{
    QFileInfo link(linkPath);
    // The extension check ignores case, so x.lnk and x.LNK pass, while a name without an extension
    // fails with an error box.
    if (QStringLiteral(".") + link.suffix().toUpper() != QStringLiteral(".LNK") || link.completeSuffix().isEmpty()) {
        MsgBox::error(tr("Error: link path extension must be .LNK"), this);
        return false;
    }
    // For example, dir/x.lnk becomes dir/x.desktop, and a.b.lnk keeps a.b as both the file name
    // and the launcher's Name.
    const QString launcher = link.absolutePath() + QLatin1Char('/') + link.completeBaseName() + QStringLiteral(".desktop");
    QString error;
    const QByteArray text = LauncherText(target, arguments, link.completeBaseName(), description).toUtf8();
    // The folder is created first. If writing fails, the box shows writeFileSafely's message, or
    // the launcher path when there is no message.
    if (!QDir().mkpath(link.absolutePath()) || !writeFileSafely(launcher, text, &error)) {
        MsgBox::error(error.isEmpty() ? launcher : error, this);
        return false;
    }
    // Desktops start only launchers that are executable for their owner.
    QFile::setPermissions(launcher, QFile::permissions(launcher) | QFileDevice::ExeOwner);
    return true;
}

// User tags ----------------------------------------------------------------------------------

void TfrmNASTAV::lstZNACKYClick()
{
    // A click that leaves no row selected, such as a click on a row that deselects it, changes
    // nothing.
    if (selected() < 0)
        return;
    loadSelected();
    Edit1->setFocus();
}

void TfrmNASTAV::loadSelected()
{
    const int n = selected();
    if (n < 0)
        return;
    // m_loading keeps the change handlers from writing these values back into the lists. value(n)
    // gives an empty text for a row past the end of a shorter list.
    m_loading = true;
    Edit1->setText(lstZNACKY->item(n)->text());
    HotKey2->setKeySequence(QKeySequence::fromString(StrHOTKEYS.value(n), QKeySequence::PortableText));
    memoSTART->setPlainText(StrSTART.value(n));
    memoEND->setPlainText(StrEND.value(n));
    m_loading = false;
    // Shows the warning for the newly loaded key.
    showKeyOwner();
}

bool TfrmNASTAV::eventFilter(QObject *watched, QEvent *e)
{
    // Catches a focus loss that editingFinished may not report, so the key is stored before
    // another row can be selected.
    if (watched == HotKey2 && e->type() == QEvent::FocusOut)
        HotKey2Exit();
    return QDialog::eventFilter(watched, e);
}

namespace {
void setAt(QStringList &list, int n, const QString &value)
{
    // Pads the list with empty strings up to index n. For example, a list of size 2 with n = 4
    // gains three entries, and index 4 is then set.
    while (list.size() <= n)
        list << QString();
    list[n] = value;
}
} // namespace

void TfrmNASTAV::Edit1Change()
{
    const int n = selected();
    if (m_loading || n < 0)
        return;
    // Renames the row as the user types, so the list and the name field always agree.
    lstZNACKY->item(n)->setText(Edit1->text());
}

void TfrmNASTAV::HotKey2Exit()
{
    QKeySequence key = HotKey2->keySequence();
    // A shortcut needs a modifier other than Shift: a bare key gets Alt.
    if (!key.isEmpty()) {
        const QKeyCombination c = key[0];
        // Only the first key combination is checked, and the keypad flag is ignored. For example,
        // F becomes Alt+F and Shift+F5 becomes Alt+F5, with Shift dropped.
        const Qt::KeyboardModifiers mods = c.keyboardModifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::NoModifier || mods == Qt::ShiftModifier) {
            key = QKeySequence(QKeyCombination(Qt::AltModifier, c.key()));
            // The normalised key is shown even when no row is selected or a row is being loaded;
            // only storing it depends on those checks.
            HotKey2->setKeySequence(key);
        }
    }
    const int n = selected();
    if (m_loading || n < 0)
        return;
    // Stored in portable text form, the same form loadSelected and showKeyOwner read back.
    setAt(StrHOTKEYS, n, key.toString(QKeySequence::PortableText));
    showKeyOwner();
}

void TfrmNASTAV::showKeyOwner()
{
    // A key is served by one command only: a command of the window keeps its key, and of two
    // user tags the first does; the user's tag then has no key, which must not come as a
    // surprise.
    const int n = selected();
    const QKeySequence key = n >= 0 ? QKeySequence::fromString(StrHOTKEYS.value(n), QKeySequence::PortableText)
                                    : QKeySequence();
    // The first check looks among the main window's own keys. Only when that finds no owner are
    // the tags listed above this row compared, in order.
    QString owner = KeyOwnerName(m_main, key, m_main->mmUZIV()->actions());
    for (int i = 0; owner.isEmpty() && !key.isEmpty() && i < n; ++i)
        if (QKeySequence::fromString(StrHOTKEYS.value(i), QKeySequence::PortableText) == key)
            owner = lstZNACKY->item(i)->text().remove(u'&');
    // An empty key, no selected row, or no owner all clear the warning.
    lblKeyTaken->setText(owner.isEmpty() ? QString()
                                         : tr("Klávesa %1 je obsazena příkazem %2")
                                               .arg(key.toString(QKeySequence::PortableText), owner));
}

void TfrmNASTAV::memoSTARTChange()
{
    const int n = selected();
    if (m_loading || n < 0)
        return;
    // FieldText supplies the memo's text for storage in the parallel list.
    setAt(StrSTART, n, FieldText(memoSTART));
}

void TfrmNASTAV::memoENDChange()
{
    const int n = selected();
    if (m_loading || n < 0)
        return;
    setAt(StrEND, n, FieldText(memoEND));
}

void TfrmNASTAV::RxSpeedButton1Click()
{
    setEditsEnabled(true);
    // Appends a placeholder-named row and pads the three lists for it. The selection is then
    // cleared, so the fields do not follow the new row until the user picks it.
    lstZNACKY->addItem(tr("[Název]"));
    // The lists stay parallel: the new entry has empty texts.
    const int n = lstZNACKY->count() - 1;
    setAt(StrHOTKEYS, n, QString());
    setAt(StrSTART, n, QString());
    setAt(StrEND, n, QString());
    lstZNACKY->clearSelection();
    lstZNACKY->setFocus();
}

void TfrmNASTAV::RxSpeedButton2Click()
{
    const int n = selected();
    if (n >= 0) {
        // The row is removed from the widget and from each list long enough to hold it, which
        // keeps all four lists aligned.
        delete lstZNACKY->takeItem(n);
        for (QStringList *list : {&StrHOTKEYS, &StrSTART, &StrEND})
            if (n < list->size())
                list->removeAt(n);
        lstZNACKY->clearSelection();
        lstZNACKY->setCurrentRow(-1);
    }
    // The fields are cleared under m_loading so the clearing writes nothing back. The hotkey field
    // keeps its sequence.
    m_loading = true;
    Edit1->clear();
    memoSTART->clear();
    memoEND->clear();
    m_loading = false;
    lblKeyTaken->clear();
}

void TfrmNASTAV::btnOKClick()
{
    TRxRichEdit *tpl = m_main->editvzor2();
    // The template takes the sample's font, background and text colour. The active editor, if
    // there is one, takes the same values and the template's palette.
    tpl->setFont(edit_vzor->font());
    tpl->SetColor(edit_vzor->Color());
    QPalette p = tpl->palette();
    p.setColor(QPalette::Text, edit_vzor->palette().color(QPalette::Text));
    tpl->setPalette(p);
    if (TRxRichEdit *editor = m_main->ActiveEditor()) {
        editor->setFont(edit_vzor->font());
        editor->SetColor(edit_vzor->Color());
        editor->setPalette(p);
    }
    // With an empty list, the main window's user-tag items are left as they were. Otherwise they
    // are all replaced, each row added with its key and its index.
    if (lstZNACKY->count() > 0) {
        m_main->ClearUserTagItems();
        for (int n = 0; n < lstZNACKY->count(); ++n)
            m_main->AddUserTagItem(lstZNACKY->item(n)->text(), StrHOTKEYS.value(n), n);
    }
    accept();
}

void TfrmNASTAV::btnSTORNOClick()
{
    reject();
}

} // namespace Lumo
