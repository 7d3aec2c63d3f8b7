/*
 * Builds the multi-line replace dialog: two plain-text fields for the searched and replacement
 * texts, then the case box and scope radios beside two buttons. The buttons end exec with
 * mrReplaceAll or mrCancel, and the caller then reads SearchText, ReplacementText, CaseSensitive
 * and Where. An event filter on both fields selects the whole text on focus-in. It also makes Esc
 * in a field end with mrCancel (2) rather than QDialog's default Rejected (0). Each showing
 * focuses the search field one event-loop turn after the show event.
 */
#include "tfrmnahradall.h"

#include "edittext.h"
#include "fieldtext.h"
#include "guarded.h"
#include "tformstorage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

TfrmNahradAll::TfrmNahradAll(const QString &iniFileName, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNahradAll"));
    setWindowTitle(tr("Nahradit"));

    auto *layout = new QVBoxLayout(this);
    buildTextFields(layout);
    auto *bottom = new QHBoxLayout;
    bottom->addLayout(buildOptions(), 1);
    bottom->addLayout(buildButtons());
    layout->addLayout(bottom);

    FormCreate(iniFileName);
}

// The searched text and its replacement, each under its label.
void TfrmNahradAll::buildTextFields(QVBoxLayout *layout)
{
    edtHLEDANY = new QPlainTextEdit(this);
    edtHLEDANY->setObjectName(QStringLiteral("edtHLEDANY"));
    // Tab leaves the field instead of inserting a tab character, while Return still adds lines.
    edtHLEDANY->setTabChangesFocus(true);
    auto *lblHledany = new QLabel(tr("&Hledaný text"), this);
    // The buddy makes the label's Alt+H shortcut focus the field; Alt+N does the same for the
    // replacement.
    lblHledany->setBuddy(edtHLEDANY);
    edtNAHRAZENY = new QPlainTextEdit(this);
    edtNAHRAZENY->setObjectName(QStringLiteral("edtNAHRAZENY"));
    edtNAHRAZENY->setTabChangesFocus(true);
    auto *lblNahrazeny = new QLabel(tr("Text k &nahrazení:"), this);
    lblNahrazeny->setBuddy(edtNAHRAZENY);
    for (QPlainTextEdit *memo : {edtHLEDANY, edtNAHRAZENY}) {
        memo->setMinimumSize(320, 70);
        memo->installEventFilter(this);
    }
    layout->addWidget(lblHledany);
    layout->addWidget(edtHLEDANY);
    layout->addWidget(lblNahrazeny);
    layout->addWidget(edtNAHRAZENY);
}

// Case and where to search.
QVBoxLayout *TfrmNahradAll::buildOptions()
{
    chkCASE = new QCheckBox(tr("&Rozlišovat malá/VELKÁ"), this);
    chkCASE->setObjectName(QStringLiteral("chkCASE"));
    auto *rdgWhere = new QGroupBox(tr("Kde hledat"), this);
    rdgWhere->setObjectName(QStringLiteral("rdgWhere"));
    rdgWhere0 = new QRadioButton(tr("aktuální &dokument"), rdgWhere);
    rdgWhere0->setObjectName(QStringLiteral("rdgWhere0"));
    rdgWhere1 = new QRadioButton(tr("&všechny otevřené dokumenty"), rdgWhere);
    rdgWhere1->setObjectName(QStringLiteral("rdgWhere1"));
    // The scope is not stored, so each new dialog starts on the current document.
    rdgWhere0->setChecked(true);
    auto *whereLayout = new QVBoxLayout(rdgWhere);
    whereLayout->addWidget(rdgWhere0);
    whereLayout->addWidget(rdgWhere1);
    auto *options = new QVBoxLayout;
    options->addWidget(chkCASE);
    options->addWidget(rdgWhere);
    return options;
}

QVBoxLayout *TfrmNahradAll::buildButtons()
{
    btnReplAll = new QPushButton(tr("Z&aměnit vše"), this);
    btnReplAll->setObjectName(QStringLiteral("btnReplAll"));
    btnStorno = new QPushButton(tr("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    // done() with custom codes makes exec return 10 or 2 instead of Accepted or Rejected.
    connect(btnReplAll, &QPushButton::clicked, this, Guarded([this] { done(mrReplaceAll); }));
    connect(btnStorno, &QPushButton::clicked, this, Guarded([this] { done(mrCancel); }));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btnReplAll);
    buttons->addWidget(btnStorno);
    buttons->addStretch(1);
    return buttons;
}

void TfrmNahradAll::FormCreate(const QString &iniFileName)
{
    FormStorage1 = new TFormStorage(this);
    FormStorage1->setObjectName(QStringLiteral("FormStorage1"));
    FormStorage1->FormClassName = QStringLiteral("TfrmNahradAll");
    FormStorage1->IniFileName = iniFileName;
    FormStorage1->IniSection = QStringLiteral("Replace");
    // Only the case box is persisted; the texts last only as long as this dialog object.
    FormStorage1->addChecked(chkCASE);
}

void TfrmNahradAll::showEvent(QShowEvent *e)
{
    // The zero-delay timer runs FormActivate after the current show handling, so focus changes
    // made while showing do not override it.
    QDialog::showEvent(e);
    // Focus the search text once the window is up (activation).
    QTimer::singleShot(0, this, Guarded(this, &TfrmNahradAll::FormActivate));
}

void TfrmNahradAll::FormActivate()
{
    // Focusing raises FocusIn in eventFilter, which selects the whole search text, ready to be
    // typed over.
    edtHLEDANY->setFocus(Qt::OtherFocusReason);
}

bool TfrmNahradAll::eventFilter(QObject *watched, QEvent *e)
{
    auto *memo = qobject_cast<QPlainTextEdit *>(watched);
    if (memo && e->type() == QEvent::FocusIn) {
        // Entering a memo selects its whole text.
        memo->selectAll();
    } else if (memo && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
        done(mrCancel);
        return true;
    }
    // FocusIn also passes on after selecting, so the field still gets its normal focus handling.
    return QDialog::eventFilter(watched, e);
}

QString TfrmNahradAll::SearchText() const
{
    // Lines are joined with CR LF and nothing is appended: two lines "a" and "b" give "a\r\nb".
    return EditText::MemoTextCrLf(FieldText(edtHLEDANY));
}

QString TfrmNahradAll::ReplacementText() const
{
    return EditText::MemoTextCrLf(FieldText(edtNAHRAZENY));
}

bool TfrmNahradAll::CaseSensitive() const
{
    return chkCASE->isChecked();
}

int TfrmNahradAll::Where() const
{
    // Any state other than the second radio checked counts as the current document.
    return rdgWhere1->isChecked() ? 1 : 0;
}
