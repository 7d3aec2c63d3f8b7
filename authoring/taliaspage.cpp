/*
 * Shows the alias file's sections in lv_1 and keeps StrAlias in the same order, so a row index is
 * also a section index. Clicking a row or moving to it shows that alias's text lines in the
 * read-only Memo5. Add opens Tform2, which appends the alias to the file; Edit opens Teform2,
 * which is prefilled from the selected row and rewrites that section at its index. Delete asks for
 * confirmation first. Each change writes the file before touching the list and StrAlias, so a
 * failed write leaves the page matching the file as it was.
 */
#include "taliaspage.h"

#include "aliasfile.h"
#include "fieldtext.h"
#include "guarded.h"
#include "msgbox.h"
#include "textconversions.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The alias dialogs -------------------------------------------------------------------------

TAliasForm::TAliasForm(TAliasPage *page, QWidget *parent)
    : QDialog(parent)
    , m_page(page)
{
    setWindowTitle(tr("Alias"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Button1 = new QPushButton(tr("O&K"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // As the default button, OK is clicked by Enter in the line edits, while the plain text memo
    // keeps Enter for new lines.
    Button1->setDefault(true);
    Button2 = new QPushButton(tr("Storno"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Only Storno is shared; each subclass connects OK to its own Button1Click.
    connect(Button2, &QPushButton::clicked, this, Guarded(this, &TAliasForm::Button2Click));

    auto *form = new QFormLayout;
    form->addRow(tr("Alias:"), Edit1);
    form->addRow(tr("Popis:"), Edit2);
    form->addRow(tr("Text:"), Memo1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons);
    resize(420, 300);
}

namespace {

// The memo's lines as the file gets them.
QStringList memoLines(const QPlainTextEdit *memo)
{
    return TextConversions::SplitLines(FieldText(memo));
}

} // namespace

Tform2::Tform2(TAliasPage *page, QWidget *parent)
    : TAliasForm(page, parent)
{
    setObjectName(QStringLiteral("form2"));
    connect(Button1, &QPushButton::clicked, this, Guarded(this, &Tform2::Button1Click));
}

void Tform2::Button1Click()
{
    QString error;
    if (!AliasFile::AppendAlias(m_page->aliasFile(), Edit1->text(), Edit2->text(), memoLines(Memo1), &error)) {
        // Nothing was added; the dialog stays open so the text typed is not lost.
        MsgBox::error(error, this);
        return;
    }
    // The new entry goes at the end of the list and StrAlias without rereading the file.
    m_page->addEntry(Edit1->text(), Edit2->text());
    accept();
}

Teform2::Teform2(TAliasPage *page, QWidget *parent)
    : TAliasForm(page, parent)
{
    setObjectName(QStringLiteral("eform2"));
    connect(Button1, &QPushButton::clicked, this, Guarded(this, &Teform2::Button1Click));
    // FormCreate reads the page's current row here, so the selection must not change between the
    // Edit click and this constructor.
    FormCreate();
}

void Teform2::FormCreate()
{
    // With no selected row, m_index stays -1 and the fields stay empty, so OK appends instead of
    // replacing.
    QTreeWidgetItem *item = m_page->lv_1->currentItem();
    if (!item || !item->isSelected())
        return;
    m_index = m_page->lv_1->indexOfTopLevelItem(item);
    m_page->Memo5->clear();
    const QString section = m_page->StrAlias.value(m_index);
    // The section name is split at " |" and "| ". For example, "sig | Podpis" gives "sig" and
    // "Podpis"; a part whose marker is missing is left empty.
    const qsizetype nameEnd = section.indexOf(QLatin1String(" |"));
    Edit1->setText(nameEnd >= 0 ? section.left(nameEnd) : QString());
    const qsizetype bar = section.indexOf(QLatin1String("| "));
    Edit2->setText(bar >= 0 ? section.mid(bar + 2) : QString());
    // The lines are looked up by index as well as by name, so of two sections with the same name
    // the edited one is read. They are joined with '\n' for the memo.
    Memo1->setPlainText(AliasFile::SectionLinesAt(m_page->aliasFile(), m_index, section).join(u'\n'));
}

void Teform2::Button1Click()
{
    const QString file = m_page->aliasFile();
    QString error;
    // The edited alias takes the place of the one it was opened on, in one write: another
    // alias with the same name and description stays as it is.
    const bool written = m_index >= 0 ? AliasFile::ReplaceSection(file, m_index, m_page->StrAlias.value(m_index),
                                                                  Edit1->text(), Edit2->text(), memoLines(Memo1), &error)
                                      : AliasFile::AppendAlias(file, Edit1->text(), Edit2->text(), memoLines(Memo1), &error);
    if (!written) {
        // The file and the lists are as they were; the dialog stays open with the user's text.
        MsgBox::error(error, this);
        return;
    }
    // The same index is passed on, so with m_index -1 the entry is appended, and otherwise the row
    // is rewritten in place.
    m_page->addEntry(Edit1->text(), Edit2->text(), m_index);
    accept();
}

// The page ----------------------------------------------------------------------------------

TAliasPage::TAliasPage(std::function<QString()> aliasFile, QWidget *parent)
    : QWidget(parent)
    , m_aliasFile(std::move(aliasFile))
{
    setObjectName(QStringLiteral("TabSheet12"));
    lv_1 = new QTreeWidget(this);
    lv_1->setObjectName(QStringLiteral("lv_1"));
    lv_1->setColumnCount(2);
    lv_1->setHeaderLabels({tr("Alias"), tr("Popis")});
    lv_1->setRootIsDecorated(false);
    lv_1->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv_1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv_1->setColumnWidth(0, 110);
    lv_1->setColumnWidth(1, 200);
    Label10 = new QLabel(tr("Šablony:"), this);
    Label10->setBuddy(lv_1);
    Memo5 = new QPlainTextEdit(this);
    Memo5->setObjectName(QStringLiteral("Memo5"));
    Memo5->setReadOnly(true);
    Memo5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label11 = new QLabel(tr("Text:"), this);
    Label11->setBuddy(Memo5);
    Button4 = new QPushButton(tr("Přid&at"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    btnEDIT = new QPushButton(tr("&Upravit"), this);
    btnEDIT->setObjectName(QStringLiteral("btnEDIT"));
    Button5 = new QPushButton(tr("S&mazat"), this);
    Button5->setObjectName(QStringLiteral("Button5"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button4);
    buttons->addWidget(btnEDIT);
    buttons->addWidget(Button5);
    buttons->addStretch(1);
    auto *main = new QVBoxLayout(this);
    main->addWidget(Label10);
    main->addWidget(lv_1, 2);
    main->addLayout(buttons);
    main->addWidget(Label11);
    main->addWidget(Memo5, 1);

    // Both signals are needed: clicking the row that is already current emits no
    // currentItemChanged, and moving with the keyboard emits no itemClicked.
    connect(lv_1, &QTreeWidget::itemClicked, this, Guarded([this] { lv_1Click(); }));
    connect(lv_1, &QTreeWidget::currentItemChanged, this, Guarded([this] { lv_1Click(); }));
    connect(Button4, &QPushButton::clicked, this, Guarded(this, &TAliasPage::Button4Click));
    connect(btnEDIT, &QPushButton::clicked, this, Guarded(this, &TAliasPage::btnEDITClick));
    connect(Button5, &QPushButton::clicked, this, Guarded(this, &TAliasPage::Button5Click));
    LoadList();
}

void TAliasPage::LoadList()
{
    // StrAlias is replaced whole, and the rows are rebuilt in its order, which restores the index
    // pairing.
    StrAlias = AliasFile::SectionNames(m_aliasFile());
    lv_1->clear();
    for (const QString &section : std::as_const(StrAlias)) {
        const AliasFile::Entry e = AliasFile::SplitSectionName(section);
        new QTreeWidgetItem(lv_1, {e.alias, e.description});
    }
}

void TAliasPage::showAliasText(int index)
{
    Memo5->clear();
    // An index outside StrAlias leaves Memo5 empty rather than reading the file.
    if (index < 0 || index >= StrAlias.size())
        return;
    Memo5->setPlainText(AliasFile::SectionLinesAt(m_aliasFile(), index, StrAlias.at(index)).join(u'\n'));
}

void TAliasPage::lv_1Click()
{
    QTreeWidgetItem *item = lv_1->currentItem();
    // A current row that is not selected shows nothing.
    if (item && item->isSelected())
        showAliasText(lv_1->indexOfTopLevelItem(item));
}

void TAliasPage::addEntry(const QString &alias, const QString &description, int replace)
{
    const QString section = AliasFile::SectionName(alias, description);
    // An out-of-range `replace` falls through to appending.
    if (replace >= 0 && replace < StrAlias.size()) {
        QTreeWidgetItem *item = lv_1->topLevelItem(replace);
        item->setText(0, alias);
        item->setText(1, description);
        StrAlias[replace] = section;
        return;
    }
    new QTreeWidgetItem(lv_1, {alias, description});
    StrAlias << section;
}

void TAliasPage::Button4Click()
{
    Tform2 dlg(this, this);
    // exec blocks until OK or Storno; the dialog updates the list itself before accepting.
    dlg.exec();
}

void TAliasPage::btnEDITClick()
{
    // Editing needs an alias to start from.
    QTreeWidgetItem *item = lv_1->currentItem();
    if (!item || !item->isSelected())
        return;
    Teform2 dlg(this, this);
    dlg.exec();
}

void TAliasPage::Button5Click()
{
    QTreeWidgetItem *item = lv_1->currentItem();
    if (!item || !item->isSelected())
        return; // nothing chosen, nothing to delete
    MsgBox::Request r;
    r.text = tr("Opravdu smazat?");
    r.caption = tr("Potvrzení");
    r.icon = MsgBox::Icon::Confirmation;
    r.buttons = MsgBox::mbYes | MsgBox::mbNo;
    // Yes is the default answer, so Enter confirms the deletion.
    r.defaultResult = MsgBox::mrYes;
    if (MsgBox::show(r, this) != MsgBox::mrYes)
        return;
    // The row index also indexes StrAlias and the file's sections because they are kept parallel.
    const int index = lv_1->indexOfTopLevelItem(item);
    const QString section = StrAlias.value(index);
    QString error;
    // The file first: when it cannot be rewritten the alias stays, in the file and the lists.
    if (!AliasFile::DeleteSection(m_aliasFile(), index, section, &error)) {
        MsgBox::error(error, this);
        return;
    }
    // takeTopLevelItem hands the row over, so it is deleted here; the same index is then removed
    // from StrAlias to keep the pairing.
    delete lv_1->takeTopLevelItem(index);
    StrAlias.removeAt(index);
    Memo5->clear();
}
