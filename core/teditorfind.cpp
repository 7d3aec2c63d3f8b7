/*
 * Keeps one find state per document editor and the modeless find and replace dialogs built for it.
 * of() looks up or creates the state as a direct child of the editor, so it lives and dies with
 * that editor. ShowFind and ShowReplace build their dialog on first use, then fill its search box
 * from the selection or the last search. The dialog buttons call FindNext, Replace and ReplaceAll.
 * FindNext and ReplaceAll record the text and options that FindAgain repeats, and Replace records
 * them through FindNext. Matching is left to the editor's own FindNext and FindText, and every
 * text change goes through the editor's selection.
 */
#include "teditorfind.h"

#include "guarded.h"
#include "trxrichedit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TEditorFind::TEditorFind(TRxRichEdit *editor)
    : QObject(editor)
    , m_editor(editor)
{
    // of() looks this state up by this object name, so a different name would give an editor a
    // second, separate find state.
    setObjectName(QStringLiteral("EditorFind"));
}

TEditorFind::~TEditorFind()
{
    // The dialogs are parented to the editor's window, not to this object, so they are deleted
    // here. A QPointer to a dialog that is already gone reads as null, and deleting null does
    // nothing.
    delete m_find;
    delete m_replace;
}

TEditorFind *TEditorFind::of(TRxRichEdit *editor)
{
    // Only a state parented to this very editor counts; one belonging to an editor nested inside
    // it is not found.
    if (auto *f = editor->findChild<TEditorFind *>(QStringLiteral("EditorFind"), Qt::FindDirectChildrenOnly))
        return f;
    return new TEditorFind(editor);
}

bool TEditorFind::HasSearch() const
{
    return !m_lastText.isEmpty();
}

bool TEditorFind::FindAgain()
{
    if (!HasSearch())
        return false;
    return FindNext(m_lastText, m_lastOptions);
}

bool TEditorFind::FindNext(const QString &text, int options)
{
    // The text is recorded before the empty check, so an empty search clears HasSearch and
    // FindAgain then returns false.
    m_lastText = text;
    m_lastOptions = options;
    if (text.isEmpty())
        return false;
    return m_editor->FindNext(text, options);
}

bool TEditorFind::Replace(const QString &text, const QString &replacement, int options)
{
    if (text.isEmpty())
        return false;
    const Qt::CaseSensitivity cs = (options & TRxRichEdit::stMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Only a selection equal to the search text is replaced; otherwise Replace just moves to the
    // next match.
    if (m_editor->SelLength() > 0 && m_editor->SelText().compare(text, cs) == 0) {
        m_editor->SetSelText(replacement);
        // Go on after the replacement (before it when searching back).
        const int start = m_editor->SelStart();
        // If SelStart reads 10 after "ab" becomes "xyz", a forward search resumes at 13 and a
        // backward one at 10.
        m_editor->SetSelStart((options & TRxRichEdit::stBackward) ? start : start + int(replacement.size()));
    }
    return FindNext(text, options);
}

int TEditorFind::ReplaceAll(const QString &text, const QString &replacement, int options)
{
    m_lastText = text;
    m_lastOptions = options;
    if (text.isEmpty())
        return 0;
    // The backward bit is dropped so the loop always walks left to right from `from`.
    const int forward = options & ~TRxRichEdit::stBackward;
    const QString old = m_editor->Text();
    QString result;
    int count = 0;
    int from = 0;
    for (;;) {
        // The editor's text does not change inside the loop, so each position indexes `old`, and
        // inserted replacements are never searched again.
        const int pos = m_editor->FindText(text, from, -1, forward);
        if (pos < 0)
            break;
        result += old.mid(from, pos - from) + replacement;
        // Scanning resumes after the whole match, so matches never overlap: "aa" in "aaaa" is
        // replaced twice, not three times.
        from = pos + int(text.size());
        ++count;
    }
    if (count == 0) {
        // With no match the text is left untouched and only the editor's TextNotFound signal
        // reports it.
        emit m_editor->TextNotFound(text);
        return 0;
    }
    result += old.mid(from);
    // One undoable step for the whole replacement.
    m_editor->Select(0, m_editor->TextLength());
    m_editor->SetSelText(result);
    // Afterwards the caret sits at the start of the text.
    m_editor->SetSelStart(0);
    return count;
}

void TEditorFind::takeSelection(QDialog *dialog)
{
    auto *what = dialog->findChild<QLineEdit *>(QStringLiteral("edtFind"));
    const QString sel = m_editor->SelText();
    // A selection wins. Otherwise text already in the box stays, and only an empty box gets the
    // last search.
    if (!sel.isEmpty())
        what->setText(sel);
    else if (what->text().isEmpty())
        what->setText(m_lastText);
    what->selectAll();
    what->setFocus();
}

void TEditorFind::ShowFind()
{
    // The dialog is built once and reused. If it was destroyed with its window, the QPointer is
    // null and a new one is built.
    if (!m_find)
        m_find = build(false);
    takeSelection(m_find);
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
}

void TEditorFind::ShowReplace()
{
    if (!m_replace)
        m_replace = build(true);
    takeSelection(m_replace);
    m_replace->show();
    m_replace->raise();
    m_replace->activateWindow();
}

QDialog *TEditorFind::build(bool replace)
{
    // Parented to the editor's top-level window, so the dialog stays beside it and goes with it.
    auto *d = new QDialog(m_editor->window());
    d->setObjectName(replace ? QStringLiteral("ReplaceDialog") : QStringLiteral("FindDialog"));
    d->setWindowTitle(replace ? tr("Zaměnit") : tr("Najít"));
    d->setModal(false);
    auto *layout = new QHBoxLayout(d);
    auto *left = new QVBoxLayout;
    auto *form = new QFormLayout;
    auto *what = new QLineEdit(d);
    what->setObjectName(QStringLiteral("edtFind"));
    form->addRow(tr("&Najít:"), what);
    QLineEdit *with = nullptr;
    if (replace) {
        with = new QLineEdit(d);
        with->setObjectName(QStringLiteral("edtReplace"));
        form->addRow(tr("Zaměnit &za:"), with);
    }
    left->addLayout(form);
    auto *whole = new QCheckBox(tr("&Pouze celá slova"), d);
    whole->setObjectName(QStringLiteral("chkWholeWord"));
    auto *matchCase = new QCheckBox(tr("&Rozlišovat malá/VELKÁ"), d);
    matchCase->setObjectName(QStringLiteral("chkMatchCase"));
    left->addWidget(whole);
    left->addWidget(matchCase);
    auto *direction = new QGroupBox(tr("Směr"), d);
    auto *up = new QRadioButton(tr("Na&horu"), direction);
    up->setObjectName(QStringLiteral("rbUp"));
    auto *down = new QRadioButton(tr("&Dolů"), direction);
    down->setObjectName(QStringLiteral("rbDown"));
    down->setChecked(true);
    auto *dirLayout = new QHBoxLayout(direction);
    dirLayout->addWidget(up);
    dirLayout->addWidget(down);
    left->addWidget(direction);
    layout->addLayout(left, 1);

    auto *buttons = new QVBoxLayout;
    auto *next = new QPushButton(tr("Na&jít další"), d);
    next->setObjectName(QStringLiteral("btnFindNext"));
    next->setDefault(true);
    buttons->addWidget(next);
    // The options are read from the controls at each click, so a changed tick applies to the next
    // button press.
    auto options = [whole, matchCase, up] {
        int o = 0;
        if (whole->isChecked())
            o |= TRxRichEdit::stWholeWord;
        if (matchCase->isChecked())
            o |= TRxRichEdit::stMatchCase;
        if (up->isChecked())
            o |= TRxRichEdit::stBackward;
        return o;
    };
    connect(next, &QPushButton::clicked, this, Guarded([this, what, options] { FindNext(what->text(), options()); }));
    if (replace) {
        auto *one = new QPushButton(tr("Za&měnit"), d);
        one->setObjectName(QStringLiteral("btnReplace"));
        auto *all = new QPushButton(tr("Zaměnit &vše"), d);
        all->setObjectName(QStringLiteral("btnReplaceAll"));
        buttons->addWidget(one);
        buttons->addWidget(all);
        connect(one, &QPushButton::clicked, this,
                Guarded([this, what, with, options] { Replace(what->text(), with->text(), options()); }));
        connect(all, &QPushButton::clicked, this,
                Guarded([this, what, with, options] { ReplaceAll(what->text(), with->text(), options()); }));
    }
    auto *cancel = new QPushButton(tr("Storno"), d);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // Storno only hides the dialog, which keeps its fields for the next ShowFind or ShowReplace.
    connect(cancel, &QPushButton::clicked, d, Guarded(d, &QDialog::reject));
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // A search text that reads left to right finds nothing when empty: the buttons wait.
    auto enable = [what, next, d] {
        const bool any = !what->text().isEmpty();
        next->setEnabled(any);
        // The replace buttons are found by object name because this lambda does not capture them;
        // the find dialog simply has none.
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->objectName() == QLatin1String("btnReplace") || b->objectName() == QLatin1String("btnReplaceAll"))
                b->setEnabled(any);
    };
    connect(what, &QLineEdit::textChanged, d, Guarded(enable));
    // Run once so a dialog built with an empty search box starts with its buttons disabled.
    enable();
    return d;
}
