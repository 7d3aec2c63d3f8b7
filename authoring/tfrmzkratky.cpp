/*
 * Edits the user tags. Their names, hot keys, start texts and end texts are four parallel lists in
 * m_list, loaded and saved by a form storage in section "ShortCuts". On show, the lists are padded
 * to the menu's entry count, normalised and copied into m_read. Picking a row fills the fields
 * while m_current is -1, so their change handlers don't write; after that, each field writes into
 * m_list at m_current. OK normalises the lists and passes them to OnRebuild; Storno, Esc and the
 * close box restore m_read. m_filling mutes the row-change handler while code refills the list
 * widget.
 */
#include "tfrmzkratky.h"

#include "fieldtext.h"
#include "guarded.h"
#include "menukeys.h"
#include "shortcuts.h"
#include "tformstorage.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The start and end texts pass through UserTags' encoding when stored and its decoding when read;
// names and hot keys are stored as they are.
QStringList encoded(const QStringList &texts)
{
    QStringList out;
    for (const QString &t : texts)
        out << UserTags::encodeText(t);
    return out;
}

QStringList decoded(const QStringList &texts)
{
    QStringList out;
    for (const QString &t : texts)
        out << UserTags::decodeText(t);
    return out;
}

} // namespace

TfrmZKRATKY::TfrmZKRATKY(const QString &iniFileName, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZKRATKY"));
    setWindowTitle(tr("Zkratky"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    createControls();
    layOutControls();
    buildStorage(iniFileName);
    connectControls();
    FormCreate();
}

// The list of user tags with its + and - buttons, the fields of the chosen tag and the buttons.
void TfrmZKRATKY::createControls()
{
    lstZNACKY = new QListWidget(this);
    lstZNACKY->setObjectName(QStringLiteral("lstZNACKY"));
    RxSpeedButton1 = new QToolButton(this);
    RxSpeedButton1->setObjectName(QStringLiteral("RxSpeedButton1"));
    RxSpeedButton1->setText(QStringLiteral("+"));
    RxSpeedButton2 = new QToolButton(this);
    RxSpeedButton2->setObjectName(QStringLiteral("RxSpeedButton2"));
    RxSpeedButton2->setText(QStringLiteral("-"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    HotKey2 = new QKeySequenceEdit(this);
    HotKey2->setObjectName(QStringLiteral("HotKey2"));
    // Alt+A shows only until a row is picked; lstZNACKYClick replaces it with the row's own key,
    // and the field stays disabled until then.
    HotKey2->setKeySequence(ShortCutToKeySequence(scAlt | 'A'));
    ClearHotKeyWithBackspace(HotKey2);
    lblKeyTaken = new QLabel(this);
    lblKeyTaken->setObjectName(QStringLiteral("lblKeyTaken"));
    lblKeyTaken->setWordWrap(true);
    memoSTART = new QPlainTextEdit(this);
    memoSTART->setObjectName(QStringLiteral("memoSTART"));
    // Tab moves the focus instead of inserting a tab character into the tag text.
    memoSTART->setTabChangesFocus(true);
    memoEND = new QPlainTextEdit(this);
    memoEND->setObjectName(QStringLiteral("memoEND"));
    memoEND->setTabChangesFocus(true);
    Button1 = new QPushButton(tr("O&K"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(tr("Storno"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
}

// The list on the left, the fields on the right, the buttons below.
void TfrmZKRATKY::layOutControls()
{
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Seznam"), this));
    left->addWidget(lstZNACKY, 1);
    auto *plusMinus = new QHBoxLayout;
    plusMinus->addWidget(RxSpeedButton1);
    plusMinus->addWidget(RxSpeedButton2);
    plusMinus->addStretch(1);
    left->addLayout(plusMinus);

    auto *right = new QVBoxLayout;
    auto *form = new QFormLayout;
    form->addRow(tr("Název:"), Edit1);
    form->addRow(tr("Hotkey:"), HotKey2);
    form->addRow(QString(), lblKeyTaken);
    right->addLayout(form);
    right->addWidget(new QLabel(tr("Počáteční HTML značka:"), this));
    right->addWidget(memoSTART, 1);
    right->addWidget(new QLabel(tr("Koncová HTML značka:"), this));
    right->addWidget(memoEND, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);

    auto *grid = new QGridLayout(this);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->setColumnStretch(1, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    resize(520, 360);
}

// The user tags' lists in the section "ShortCuts" of `iniFileName`.
void TfrmZKRATKY::buildStorage(const QString &iniFileName)
{
    FormStorage1 = new TFormStorage(this);
    FormStorage1->IniFileName = iniFileName;
    FormStorage1->IniSection = QStringLiteral("ShortCuts");
    // Each key pairs a getter that the storage reads when saving with a setter that it calls when
    // loading.
    FormStorage1->addStrings(QStringLiteral("lstZNACKY_Items"), [this] { return m_list.names; },
                             [this](const QStringList &v) { m_list.names = v; });
    FormStorage1->addStrings(QStringLiteral("StrHOTKEYS_Strings"), [this] { return m_list.hotKeys; },
                             [this](const QStringList &v) { m_list.hotKeys = v; });
    FormStorage1->addStrings(QStringLiteral("StrSTART_Strings"), [this] { return encoded(m_list.starts); },
                             [this](const QStringList &v) { m_list.starts = decoded(v); });
    FormStorage1->addStrings(QStringLiteral("StrEND_Strings"), [this] { return encoded(m_list.ends); },
                             [this](const QStringList &v) { m_list.ends = decoded(v); });
}

void TfrmZKRATKY::connectControls()
{
    connect(lstZNACKY, &QListWidget::itemClicked, this, Guarded(this, &TfrmZKRATKY::lstZNACKYClick));
    // A mouse click arrives through itemClicked. A row change counts only when the list has focus
    // and is not being filled, so keyboard movement selects, but rows set by code do not.
    connect(lstZNACKY, &QListWidget::currentRowChanged, this, Guarded([this] {
        if (lstZNACKY->hasFocus() && !m_filling)
            lstZNACKYClick();
    }));
    connect(RxSpeedButton1, &QToolButton::clicked, this, Guarded(this, &TfrmZKRATKY::RxSpeedButton1Click));
    connect(RxSpeedButton2, &QToolButton::clicked, this, Guarded(this, &TfrmZKRATKY::RxSpeedButton2Click));
    connect(Edit1, &QLineEdit::textChanged, this, Guarded(this, &TfrmZKRATKY::Edit1Change));
    // keySequenceChanged lets hotKeyChanged reshape the key at once; editingFinished stores
    // whatever the field holds.
    connect(HotKey2, &QKeySequenceEdit::keySequenceChanged, this, Guarded(this, &TfrmZKRATKY::hotKeyChanged));
    connect(HotKey2, &QKeySequenceEdit::editingFinished, this, Guarded(this, &TfrmZKRATKY::HotKey2Exit));
    connect(memoSTART, &QPlainTextEdit::textChanged, this, Guarded(this, &TfrmZKRATKY::memoSTARTChange));
    connect(memoEND, &QPlainTextEdit::textChanged, this, Guarded(this, &TfrmZKRATKY::memoENDChange));
    connect(Button1, &QPushButton::clicked, this, Guarded(this, &TfrmZKRATKY::Button1Click));
    connect(Button2, &QPushButton::clicked, this, Guarded(this, &TfrmZKRATKY::Button2Click));
}

void TfrmZKRATKY::FormCreate()
{
    // The fields stay disabled until a row is picked.
    setEditorsEnabled(false);
}

void TfrmZKRATKY::showEvent(QShowEvent *e)
{
    // The form storage has filled the lists by now (it reads on the show event first).
    QDialog::showEvent(e);
    // Each list ends at its own last stored item. An entry past the last stored name that a
    // hot key or text stores is an entry all the same, as in the menu: it is listed (without a
    // name), so that OK does not cut its texts away.
    const int entries = UserTags::readMenuEntries(FormStorage1->IniFileName).count();
    while (m_list.names.size() < entries)
        m_list.names << QString();
    // m_read keeps the lists as they are after padding and normalising, so reject can put back
    // exactly this state.
    m_list.normalize();
    m_read = m_list;
    m_filling = true;
    lstZNACKY->clear();
    lstZNACKY->addItems(m_list.names);
    m_filling = false;
    // After showing, no row is current and the fields are disabled, so no change handler writes
    // until the user picks a row.
    m_current = -1;
    setEditorsEnabled(false);
}

void TfrmZKRATKY::setEditorsEnabled(bool enabled)
{
    // Disabling also clears the warning about a taken key, since it belonged to the row that was
    // left.
    if (!enabled)
        lblKeyTaken->clear();
    Edit1->setEnabled(enabled);
    HotKey2->setEnabled(enabled);
    memoSTART->setEnabled(enabled);
    memoEND->setEnabled(enabled);
}

void TfrmZKRATKY::lstZNACKYClick()
{
    const int row = lstZNACKY->currentRow();
    if (row < 0 || row >= m_list.count())
        return;
    m_current = -1; // the controls are filled first; their change handlers must not write
    setEditorsEnabled(true);
    Edit1->setText(m_list.names.at(row));
    // The stored text is turned into a shortcut value and then into the sequence the field shows.
    HotKey2->setKeySequence(ShortCutToKeySequence(TextToShortCut(m_list.hotKeys.at(row))));
    memoSTART->setPlainText(m_list.starts.at(row));
    memoEND->setPlainText(m_list.ends.at(row));
    m_current = row;
    showKeyOwner();
    // The focus goes to the name field so the chosen entry can be edited at once.
    Edit1->setFocus();
}

void TfrmZKRATKY::Edit1Change()
{
    if (m_current < 0)
        return;
    m_list.names[m_current] = Edit1->text();
    // The list item follows the name as it is typed.
    if (QListWidgetItem *item = lstZNACKY->item(m_current))
        item->setText(Edit1->text());
}

void TfrmZKRATKY::hotKeyChanged()
{
    // One key only, completed with Alt where it has no Ctrl or Alt.
    const QKeySequence seq = HotKey2->keySequence();
    // An empty sequence skips reshaping and goes straight to storing an empty key.
    if (seq.isEmpty())
        return HotKey2Exit();
    const int wanted = UserTags::completeHotKey(KeySequenceToShortCut(QKeySequence(seq[0])));
    const QKeySequence completed = ShortCutToKeySequence(wanted);
    // Only the first chord is kept. If completing it changes the key, the field is rewritten with
    // its signals blocked so this handler does not run again; for example, a plain letter becomes
    // that letter with Alt, as the comment above says.
    if (seq.count() != 1 || completed != seq) {
        const QSignalBlocker block(HotKey2);
        HotKey2->setKeySequence(completed);
    }
    HotKey2Exit();
}

void TfrmZKRATKY::HotKey2Exit()
{
    if (m_current < 0)
        return;
    const int shortCut = KeySequenceToShortCut(HotKey2->keySequence());
    // A shortcut value of 0 is stored as an empty string.
    m_list.hotKeys[m_current] = shortCut ? ShortCutToText(shortCut) : QString();
    showKeyOwner();
}

void TfrmZKRATKY::showKeyOwner()
{
    // A key is served by one command only: a command of the window keeps its key, and of
    // two user tags the first does; the user's item then has no key, which must not come
    // as a surprise.
    QString owner;
    const QString text = m_current >= 0 ? m_list.hotKeys.at(m_current) : QString();
    const int shortCut = TextToShortCut(text);
    if (shortCut) {
        // The window's own commands are checked first, through KeyOwner. After that only earlier
        // user tags (i < m_current) count, since the first of two duplicates keeps the key. The
        // "&" is removed from the owner's name before it goes into the message.
        if (KeyOwner)
            owner = KeyOwner(ShortCutToKeySequence(shortCut));
        for (int i = 0; owner.isEmpty() && i < m_current; ++i)
            if (TextToShortCut(m_list.hotKeys.at(i)) == shortCut)
                owner = QString(m_list.names.at(i)).remove(u'&');
    }
    lblKeyTaken->setText(owner.isEmpty() ? QString() : tr("Klávesa %1 je obsazena příkazem %2").arg(text, owner));
}

void TfrmZKRATKY::memoSTARTChange()
{
    if (m_current >= 0)
        m_list.starts[m_current] = FieldText(memoSTART);
}

void TfrmZKRATKY::memoENDChange()
{
    if (m_current >= 0)
        m_list.ends[m_current] = FieldText(memoEND);
}

void TfrmZKRATKY::RxSpeedButton1Click()
{
    // The new entry is appended with the name "[Název]". It is added to the widget while m_filling
    // is set, and it is not selected.
    m_list.append(tr("[Název]"));
    m_filling = true;
    lstZNACKY->addItem(m_list.names.last());
    m_filling = false;
}

void TfrmZKRATKY::RxSpeedButton2Click()
{
    if (m_current < 0)
        return;
    const int row = m_current;
    // m_current is cleared before the fields are cleared, so Edit1Change and the memo handlers
    // return without writing. The removed entry is the one that m_current points to, not
    // necessarily the highlighted row.
    m_current = -1;
    Edit1->clear();
    m_list.remove(row);
    m_filling = true;
    delete lstZNACKY->takeItem(row);
    // m_filling is set while the item is taken and the row reset, so the row-change handler does
    // not select a neighbour.
    lstZNACKY->setCurrentRow(-1);
    m_filling = false;
    memoSTART->clear();
    memoEND->clear();
    setEditorsEnabled(false);
}

void TfrmZKRATKY::Button1Click()
{
    m_list.normalize();
    // The rebuild callback gets the normalised lists before the dialog accepts; without a
    // callback, OK only accepts.
    if (OnRebuild)
        OnRebuild(m_list);
    accept();
}

void TfrmZKRATKY::Button2Click()
{
    reject();
}

void TfrmZKRATKY::reject()
{
    // Every edit made since the dialog was shown is dropped. Storno arrives here through
    // Button2Click, and QDialog sends Esc and the close box here too.
    m_list = m_read;
    QDialog::reject();
}
