/*
 * Contains the tag-list dialog and its entry editor. ZnovuNacist reads the list file into the list
 * widget, with syntaxes in StrHolder1 and colours in StrHolder2, all indexed by row. Selecting a
 * row shows its syntax in the read-only description. Inserting either opens the tag's definition
 * dialog or writes the syntax at or around the editor's selection. TfrmUPRAVIT works on the list's
 * current row, changes the parent's lists in place and writes that one entry back to the file. The
 * row index is the only link among the three lists, so every change must keep them in step.
 */
#include "tfrmseznamtagu.h"

#include "exception.h"
#include "fieldtext.h"
#include "guarded.h"
#include "mainroutines.h"
#include "msgbox.h"
#include "tagdefinition.h"
#include "taglist.h"
#include "trxrichedit.h"
#include "vclvalues.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TfrmSEZNAMTAGU *frmSEZNAMTAGU = nullptr;

TfrmSEZNAMTAGU::TfrmSEZNAMTAGU(Context context, QWidget *parent) : QDialog(parent), m_context(std::move(context))
{
    setObjectName(QStringLiteral("frmSEZNAMTAGU"));
    setWindowTitle(tr("Seznam HTML značek"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    lstSeznamTagu = new QListWidget(this);
    lstSeznamTagu->setObjectName(QStringLiteral("lstSeznamTagu"));
    edtPopis = new QLineEdit(this);
    edtPopis->setObjectName(QStringLiteral("edtPopis"));
    edtPopis->setReadOnly(true);
    // The description field takes the tooltip colours so that it reads as a hint, not as an input.
    QPalette pal = edtPopis->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, pal.color(QPalette::ToolTipText));
    edtPopis->setPalette(pal);

    auto makeButton = [this](QPushButton *&b, const char *name, const QString &caption) {
        b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // With auto-default off, a button does not take Enter just because it has focus; Enter
        // goes only to btnINSERT, which is the default.
        b->setAutoDefault(false);
    };
    makeButton(btnINSERT, "btnINSERT", tr("&Vložit"));
    makeButton(btnSTORNO, "btnSTORNO", tr("Storno"));
    makeButton(btnADD, "btnADD", tr("Přid&at"));
    makeButton(btnEDIT, "btnEDIT", tr("&Upravit"));
    makeButton(btnDEL, "btnDEL", tr("O&dstranit"));
    makeButton(btnREFRESH, "btnREFRESH", tr("&Načíst"));
    btnINSERT->setDefault(true);
    btnADD->setEnabled(false);
    btnDEL->setEnabled(false);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {btnINSERT, btnSTORNO, btnADD, btnEDIT, btnDEL, btnREFRESH})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addWidget(lstSeznamTagu, 1);
    top->addLayout(buttons);
    auto *main = new QVBoxLayout(this);
    main->addLayout(top, 1);
    main->addWidget(edtPopis);
    resize(320, 360);

    // A change of row refreshes the description. A double click and "&Vložit" both run the same
    // insert handler.
    connect(lstSeznamTagu, &QListWidget::currentRowChanged, this, Guarded([this] { lstSeznamTaguClick(); }));
    connect(lstSeznamTagu, &QListWidget::itemDoubleClicked, this, Guarded([this] { lstSeznamTaguDblClick(); }));
    connect(btnINSERT, &QPushButton::clicked, this, Guarded(this, &TfrmSEZNAMTAGU::lstSeznamTaguDblClick));
    connect(btnSTORNO, &QPushButton::clicked, this, Guarded(this, &TfrmSEZNAMTAGU::btnSTORNOClick));
    connect(btnEDIT, &QPushButton::clicked, this, Guarded(this, &TfrmSEZNAMTAGU::btnEDITClick));
    connect(btnREFRESH, &QPushButton::clicked, this, Guarded(this, &TfrmSEZNAMTAGU::btnREFRESHClick));

    // FormCreate
    ZnovuNacist();
}

QString TfrmSEZNAMTAGU::listFile() const
{
    // Uses the context's application folder when one is given, otherwise GetAppDir.
    return TagList::listFileName(m_context.appDir ? m_context.appDir() : GetAppDir());
}

void TfrmSEZNAMTAGU::showEntryColor(int row)
{
    QListWidgetItem *item = lstSeznamTagu->item(row);
    if (!item)
        return;
    try {
        // A colour string that cannot be converted raises EConvertError; it is swallowed, so that
        // row keeps the list's default text colour.
        item->setForeground(TColorToQColor(StringToColor(StrHolder2.value(row))));
    } catch (const EConvertError &) {
    }
}

void TfrmSEZNAMTAGU::ZnovuNacist()
{
    // With the widget's signals blocked, clearing and refilling cannot trigger lstSeznamTaguClick
    // while the widget and the string lists disagree. The blocker also hides setCurrentRow(0),
    // which is why lstSeznamTaguClick is called explicitly at the end.
    const QSignalBlocker block(lstSeznamTagu);
    lstSeznamTagu->clear();
    StrHolder1.clear();
    StrHolder2.clear();
    edtPopis->clear();
    const TagList::LoadResult r = TagList::load(listFile());
    for (const TagList::Entry &e : r.entries) {
        lstSeznamTagu->addItem(e.name);
        StrHolder1.append(e.syntax);
        StrHolder2.append(e.color);
        // The colour is applied right after the append, so count() - 1 is the row that StrHolder2
        // has just received.
        showEntryColor(lstSeznamTagu->count() - 1);
    }
    if (!r.error.isEmpty()) {
        // The entries before the damaged one stay; none is current.
        lstSeznamTagu->setCurrentRow(-1);
        // The description was already cleared above, and with no current row, editing and
        // inserting do nothing until the user picks a row.
        MsgBox::error(r.error, this);
        return;
    }
    if (lstSeznamTagu->count() > 0)
        lstSeznamTagu->setCurrentRow(0);
    lstSeznamTaguClick();
}

void TfrmSEZNAMTAGU::lstSeznamTaguClick()
{
    edtPopis->clear();
    const int row = lstSeznamTagu->currentRow();
    // value(row) gives an empty string instead of failing when the row lies past StrHolder1.
    if (row >= 0)
        edtPopis->setText(StrHolder1.value(row));
}

void TfrmSEZNAMTAGU::lstSeznamTaguDblClick()
{
    const int row = lstSeznamTagu->currentRow();
    TRxRichEdit *editor = m_context.activeEditor ? m_context.activeEditor() : nullptr;
    // Nothing happens without a current row or an active editor.
    if (row < 0 || !editor)
        return;
    const QString name = lstSeznamTagu->item(row)->text();
    const QString definition = TagDefinition::definitionFile(m_context.appDir ? m_context.appDir() : GetAppDir(), name);
    // When a definition file exists for the tag and a dialog callback is set, that dialog takes
    // over and the syntax from the list is not inserted.
    if (!definition.isEmpty() && m_context.editTagDialog) {
        m_context.editTagDialog(definition);
        return;
    }
    const QString syntax = StrHolder1.value(row);
    // "><" marks a paired tag. For "<b></b>", p is 2, the opening part is left(3), "<b>", and the
    // closing part is mid(3), "</b>".
    const int p = int(syntax.indexOf(QLatin1String("><")));
    const int start = editor->SelStart();
    if (p >= 0) {
        const int length = editor->SelLength();
        const QString open = m_context.tagCase(syntax.left(p + 1));
        // The selection is wrapped in both parts. With SelStart 10 and SelLength 4, the result is
        // "<b>" + 4 characters + "</b>", and the selection moves to start 13, length 4, so it
        // still covers the original text.
        editor->SetSelText(open + editor->SelText() + m_context.tagCase(syntax.mid(p + 1)));
        editor->SetSelStart(start + int(open.size()));
        editor->SetSelLength(length);
    } else {
        const QString text = m_context.tagCase(syntax);
        editor->SetSelText(text);
        // A single tag replaces the selection, and the caret moves to the end of the inserted
        // text.
        editor->SetSelStart(start + int(text.size()));
    }
}

void TfrmSEZNAMTAGU::btnEDITClick()
{
    if (lstSeznamTagu->currentRow() < 0)
        return;
    // The list dialog is both the entry editor's data source and its parent, and the editor runs
    // modally.
    TfrmUPRAVIT dlg(this, this);
    dlg.exec();
}

void TfrmSEZNAMTAGU::btnSTORNOClick()
{
    reject();
}

// FormCreate fills only the name and syntax from the current row. The colour grid and panel start
// at their own defaults, not at the entry's colour.
TfrmUPRAVIT::TfrmUPRAVIT(TfrmSEZNAMTAGU *list, QWidget *parent) : QDialog(parent), m_list(list)
{
    setObjectName(QStringLiteral("frmUPRAVIT"));
    setWindowTitle(tr("Úprava značky"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFixedHeight(70);
    ColorGrid2 = new TColorGrid(this);
    ColorGrid2->setObjectName(QStringLiteral("ColorGrid2"));
    ColorGrid2->setFixedSize(192, 20);
    Panel2 = new TColorPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedSize(28, 20);
    btnINSERT = new QPushButton(tr("&Uložit"), this);
    btnINSERT->setObjectName(QStringLiteral("btnINSERT"));
    btnINSERT->setDefault(true);
    btnSTORNO = new QPushButton(tr("Storno"), this);
    btnSTORNO->setObjectName(QStringLiteral("btnSTORNO"));
    btnSTORNO->setAutoDefault(false);

    auto *form = new QFormLayout;
    form->addRow(tr("Značka:"), Edit1);
    form->addRow(tr("Syntaxe:"), Memo1);
    auto *colors = new QHBoxLayout;
    colors->addWidget(ColorGrid2);
    colors->addWidget(Panel2);
    colors->addStretch(1);
    form->addRow(tr("Barva:"), colors);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnINSERT);
    buttons->addWidget(btnSTORNO);
    auto *main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons);

    connect(btnINSERT, &QPushButton::clicked, this, Guarded(this, &TfrmUPRAVIT::btnINSERTClick));
    connect(btnSTORNO, &QPushButton::clicked, this, Guarded(this, &TfrmUPRAVIT::btnSTORNOClick));
    connect(ColorGrid2, &TColorGrid::Click, this, Guarded(this, &TfrmUPRAVIT::ColorGrid2Click));
    connect(Panel2, &TColorPanel::Click, this, Guarded(this, &TfrmUPRAVIT::Panel2Click));
    FormCreate();
}

void TfrmUPRAVIT::FormCreate()
{
    // With no current row the fields stay empty; btnINSERTClick checks for that too.
    const int row = m_list->lstSeznamTagu->currentRow();
    if (row < 0)
        return;
    Edit1->setText(m_list->lstSeznamTagu->item(row)->text());
    Memo1->setPlainText(m_list->StrHolder1.value(row));
}

void TfrmUPRAVIT::ColorGrid2Click()
{
    const int row = m_list->lstSeznamTagu->currentRow();
    if (row < 0)
        return;
    // The colour goes straight into the parent's StrHolder2. It stays there even if Storno
    // follows, although only "&Uložit" writes it to the file.
    m_list->StrHolder2[row] = ColorToString(ColorGrid2->ForegroundColor());
}

void TfrmUPRAVIT::Panel2Click()
{
    TColor chosen = Panel2->Color();
    // chosen starts as the panel's colour. When the picker is cancelled, neither the panel nor the
    // list changes.
    if (!ColorPick::pick(this, Panel2->Color(), chosen))
        return;
    Panel2->SetColor(chosen);
    const int row = m_list->lstSeznamTagu->currentRow();
    if (row >= 0)
        m_list->StrHolder2[row] = ColorToString(chosen);
}

void TfrmUPRAVIT::btnINSERTClick()
{
    const int row = m_list->lstSeznamTagu->currentRow();
    if (row < 0)
        return;
    const QString name = Edit1->text();
    const QString syntax = FieldText(Memo1);
    // A "~" or a line break would cut the one-line entry and hide every later entry.
    if (!TagList::isStorable(name, syntax)) {
        MsgBox::error(tr("Název ani syntaxe nesmí obsahovat znak ~ ani konec řádku."), this);
        return;
    }
    // The row's text, its syntax and the description are updated before the file is written. If
    // the write fails, these changes stay in memory, the error is shown and the dialog remains
    // open.
    m_list->lstSeznamTagu->item(row)->setText(name);
    m_list->StrHolder1[row] = syntax;
    m_list->lstSeznamTaguClick();
    try {
        // writeEntry is given row + 1, so the first row is passed as 1.
        TagList::writeEntry(m_list->listFile(), row + 1, {name, syntax, m_list->StrHolder2.value(row)});
    } catch (const Exception &e) {
        MsgBox::error(e.Message, this);
        return;
    }
    accept();
}

void TfrmUPRAVIT::btnSTORNOClick()
{
    reject();
}
