/*
 * Builds the find or replace dialog and runs its searches on one TRxRichEdit. The constructor
 * creates the replacement field only in replace mode and the direction group only in find mode, so
 * edtReplace and rbUp stay null in the mode without them. Code that reads them either checks for
 * null or runs only from buttons that exist in that mode. Each button press reads the current find
 * text and the flags Options() builds, so a change in the dialog counts from the next press.
 * ReplaceOne needs a match already selected by an earlier FindNext.
 */
#include "lumofinddialog.h"

#include "guarded.h"
#include "trxrichedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TLumoFindDialog::TLumoFindDialog(TRxRichEdit *editor, bool replace, QWidget *parent)
    : QDialog(parent)
    , m_editor(editor)
{
    setObjectName(replace ? QStringLiteral("ReplaceDialog") : QStringLiteral("FindDialog"));
    setWindowTitle(replace ? tr("Zaměnit") : tr("Najít"));
    // The dialog frees itself when closed, and Cancel goes through close, so a holder must not
    // keep a plain pointer to it past that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *grid = new QGridLayout(this);
    edtFind = new QLineEdit(this);
    edtFind->setObjectName(QStringLiteral("edtFind"));
    auto *lblFind = new QLabel(tr("&Najít:"), this);
    lblFind->setBuddy(edtFind);
    grid->addWidget(lblFind, 0, 0);
    grid->addWidget(edtFind, 0, 1);
    if (replace) {
        edtReplace = new QLineEdit(this);
        edtReplace->setObjectName(QStringLiteral("edtReplace"));
        auto *lblReplace = new QLabel(tr("Za&měnit za:"), this);
        lblReplace->setBuddy(edtReplace);
        grid->addWidget(lblReplace, 1, 0);
        grid->addWidget(edtReplace, 1, 1);
    }
    chkWhole = new QCheckBox(tr("&Celá slova"), this);
    chkCase = new QCheckBox(tr("&Rozlišovat velikost písmen"), this);
    // Row 1 stays empty in find mode; the check boxes keep rows 2 and 3 in both modes.
    grid->addWidget(chkWhole, 2, 0, 1, 2);
    grid->addWidget(chkCase, 3, 0, 1, 2);
    if (!replace) {
        auto *dir = new QGroupBox(tr("Směr"), this);
        auto *dl = new QVBoxLayout(dir);
        rbUp = new QRadioButton(tr("Nahor&u"), dir);
        auto *down = new QRadioButton(tr("&Dolů"), dir);
        // Down is checked at the start, so a fresh dialog searches forward.
        down->setChecked(true);
        dl->addWidget(rbUp);
        dl->addWidget(down);
        grid->addWidget(dir, 4, 0, 1, 2);
    }
    auto *buttons = new QVBoxLayout;
    auto *btnNext = new QPushButton(tr("Na&jít další"), this);
    // As the default button, Find next also runs on Enter in the find field.
    btnNext->setDefault(true);
    buttons->addWidget(btnNext);
    connect(btnNext, &QPushButton::clicked, this, Guarded([this] { FindNext(); }));
    if (replace) {
        auto *btnOne = new QPushButton(tr("&Zaměnit"), this);
        auto *btnAll = new QPushButton(tr("Zaměnit &vše"), this);
        buttons->addWidget(btnOne);
        buttons->addWidget(btnAll);
        connect(btnOne, &QPushButton::clicked, this, Guarded(this, &TLumoFindDialog::ReplaceOne));
        connect(btnAll, &QPushButton::clicked, this, Guarded([this] { ReplaceAll(); }));
    }
    auto *btnCancel = new QPushButton(tr("Storno"), this);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::close);
    // The button column spans rows 0 to 4 in column 2, beside every field.
    grid->addLayout(buttons, 0, 2, 5, 1);
}

void TLumoFindDialog::SetFindText(const QString &text)
{
    edtFind->setText(text);
    edtFind->selectAll();
}

QString TLumoFindDialog::FindText() const
{
    return edtFind->text();
}

int TLumoFindDialog::Options() const
{
    int options = 0;
    if (chkCase->isChecked())
        options |= TRxRichEdit::stMatchCase;
    if (chkWhole->isChecked())
        options |= TRxRichEdit::stWholeWord;
    // In replace mode rbUp is null, so Options() never asks for a backward search there.
    if (rbUp && rbUp->isChecked())
        options |= TRxRichEdit::stBackward;
    return options;
}

bool TLumoFindDialog::FindNext()
{
    if (!m_editor || FindText().isEmpty())
        return false;
    // Searched is emitted before the editor searches, and it is emitted whether or not a match
    // follows.
    emit Searched(FindText(), Options());
    if (m_editor->FindNext(FindText(), Options()))
        return true;
    QApplication::beep();
    return false;
}

void TLumoFindDialog::ReplaceOne()
{
    if (!m_editor || FindText().isEmpty())
        return;
    // The selection is replaced only when it is the text searched for; then the next match.
    const bool cs = Options() & TRxRichEdit::stMatchCase;
    // Example: selection "Foo", find text "foo": with Match case off the compare gives 0 and "Foo"
    // is replaced; with it on, nothing is replaced and only the next match gets selected.
    if (m_editor->SelText().compare(FindText(), cs ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0) {
        m_editor->SetSelText(edtReplace->text());
        // The selection start moves on by the replacement's length, so the following FindNext
        // starts past the inserted text, not inside it.
        m_editor->SetSelStart(m_editor->SelStart() + int(edtReplace->text().size()));
    }
    FindNext();
}

int TLumoFindDialog::ReplaceAll()
{
    if (!m_editor || FindText().isEmpty())
        return 0;
    const QString with = edtReplace ? edtReplace->text() : QString();
    // The backward flag is dropped because the loop below always walks forward from the start of
    // the text.
    const int options = Options() & ~TRxRichEdit::stBackward;
    int count = 0;
    int from = 0;
    for (;;) {
        // The length is recomputed each pass because every replacement changes it. Example: "aXa",
        // find "a", replace "bb": a match at 0 gives "bbXa" and from 2; a match at 3 gives "bbXbb"
        // and from 5; nothing is found after that, so the count is 2.
        const int at = m_editor->FindText(FindText(), from, m_editor->TextLength() - from, options);
        if (at < 0)
            break;
        m_editor->Select(at, int(FindText().size()));
        m_editor->SetSelText(with);
        // from skips the inserted text. Without this, a replacement that contains the find text
        // (such as "a" to "aa") would be found again on every pass and the loop would never end.
        from = at + int(with.size());
        ++count;
    }
    // The caret stays after the last replacement; with no match nothing moves.
    if (count)
        m_editor->SetSelStart(from);
    return count;
}
