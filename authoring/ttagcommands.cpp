/*
 * Inserts HTML tags and attributes into the active editor for the tag buttons, the colour panels,
 * the tag list and the tag editor dialog. Most commands get a TagMarkup::Insertion built from the
 * selection and the options, and apply() puts it in place of the selection and then places the
 * caret. The tag list dialog is made once in the constructor and also published through
 * frmSEZNAMTAGU; its double-click and its tag editing call back into this object. mmEDITHTMLClick
 * finds the tag around the caret and hands its definition file to EditTagDialog, which runs the
 * built dialog and writes the finished tag.
 */
#include "ttagcommands.h"

#include "exception.h"
#include "mainroutines.h"
#include "msgbox.h"
#include "tagbuilder.h"
#include "tagdefinition.h"
#include "tcolorgrid.h"
#include "tfrmseznamtagu.h"
#include "tfrmtagedit.h"
#include "trxrichedit.h"
#include "ttagdialogbuilder.h"

#include <QAbstractItemView>
#include <QDrag>
#include <QListWidget>

#include <algorithm>

TTagCommands::TTagCommands(Context context, QObject *parent) : QObject(parent), m_context(std::move(context))
{
    TfrmSEZNAMTAGU::Context lc;
    lc.activeEditor = m_context.activeEditor;
    lc.tagCase = [this](const QString &s) { return TagCase(s); };
    lc.editTagDialog = [this](const QString &path) { EditTagDialog(path, false); };
    lc.appDir = [this] { return appDir(); };
    m_list = new TfrmSEZNAMTAGU(lc, m_context.window);
    frmSEZNAMTAGU = m_list;
}

// frmSEZNAMTAGU is cleared only while it still points to this object's list, so a list published
// by another instance keeps its pointer.
TTagCommands::~TTagCommands()
{
    if (frmSEZNAMTAGU == m_list)
        frmSEZNAMTAGU = nullptr;
    delete m_list;
}

// Without an options callback the default TagOptions are used.
TagMarkup::TagOptions TTagCommands::options() const
{
    return m_context.options ? m_context.options() : TagMarkup::TagOptions();
}

QString TTagCommands::appDir() const
{
    return m_context.appDir ? m_context.appDir() : GetAppDir();
}

QString TTagCommands::TagCase(const QString &s) const
{
    return TagMarkup::TagCase(s, options().upperTags);
}

// The caret offset counts from where the selection started before the insertion; a negative offset
// leaves the caret where SetSelText put it, and a positive length then selects part of the
// inserted text.
void TTagCommands::apply(TRxRichEdit *editor, const TagMarkup::Insertion &ins)
{
    const int start = editor->SelStart();
    editor->SetSelText(ins.text);
    if (ins.caret < 0)
        return;
    editor->SetSelStart(start + ins.caret);
    if (ins.selectLength > 0)
        editor->SetSelLength(ins.selectLength);
}

// Declares `editor` in the enclosing method and returns from it when there is no active document.
#define WITH_EDITOR                                                              \
    TRxRichEdit *editor = m_context.activeEditor ? m_context.activeEditor() : nullptr; \
    if (!editor)                                                                 \
        return;

// Each row is made current before it is compared, because the double-click handler works on the
// current row; when no text equals x, the last row stays current and nothing is inserted.
void TTagCommands::btn_BClick(const QString &x)
{
    QListWidget *lst = m_list->lstSeznamTagu;
    for (int i = 0; i < lst->count(); ++i) {
        lst->setCurrentRow(i);
        if (lst->item(i)->text() == x) {
            m_list->lstSeznamTaguDblClick();
            return;
        }
    }
}

void TTagCommands::btn_H1Click(const QString &x)
{
    WITH_EDITOR
    apply(editor, TagMarkup::pairInsertion(x, editor->SelText(), options()));
}

void TTagCommands::btn_VetsiClick()
{
    WITH_EDITOR
    apply(editor, TagMarkup::fontSizeInsertion(true, editor->SelText(), options()));
}

void TTagCommands::btn_MensiClick()
{
    WITH_EDITOR
    apply(editor, TagMarkup::fontSizeInsertion(false, editor->SelText(), options()));
}

void TTagCommands::btn_BRClick()
{
    WITH_EDITOR
    apply(editor, TagMarkup::brInsertion(options()));
}

void TTagCommands::btn_NBSPClick()
{
    WITH_EDITOR
    apply(editor, TagMarkup::nbspInsertion());
}

void TTagCommands::btn_PClick()
{
    WITH_EDITOR
    apply(editor, TagMarkup::paragraphInsertion(editor->SelText(), options()));
}

void TTagCommands::btn_CENTERClick()
{
    WITH_EDITOR
    apply(editor, TagMarkup::centerInsertion(editor->SelText(), options()));
}

void TTagCommands::btn_definiceClick()
{
    WITH_EDITOR
    apply(editor, TagMarkup::definitionListInsertion(options()));
}

void TTagCommands::btn_ASP1Click(QChar digit)
{
    WITH_EDITOR
    const TagMarkup::Insertion ins = TagMarkup::aspInsertion(digit);
    // An empty text means the digit has no ASP snippet, and then the document is left unchanged.
    if (!ins.text.isEmpty())
        apply(editor, ins);
}

void TTagCommands::btn_SUBMITClick(const QString &x)
{
    WITH_EDITOR
    apply(editor, TagMarkup::inputInsertion(x, options()));
    // Opens the tag editor on the input tag just written, found around the caret that apply()
    // left.
    mmEDITHTMLClick();
}

void TTagCommands::pnlBlackClick3(TColor color)
{
    WITH_EDITOR
    editor->SetSelText(TagMarkup::colorPanelText(color, options()));
}

void TTagCommands::Panel1Click()
{
    WITH_EDITOR
    TColor chosen = m_lastColor;
    // The last chosen colour is the dialog's starting value, and it changes only when a colour is
    // picked.
    if (!ColorPick::pick(m_context.window, m_lastColor, chosen))
        return;
    m_lastColor = chosen;
    editor->SetSelText(ColorToHTML(chosen));
}

void TTagCommands::VlozitHTML(const QString &text)
{
    WITH_EDITOR
    editor->SetSelText(TagMarkup::vlozitHtmlInsertion(text, editor->SelText()).text);
}

void TTagCommands::Seznamtag1Click()
{
    m_list->exec();
}

bool TTagCommands::editvzor2DragOver(const QMimeData *data) const
{
    QAbstractItemView *files = m_context.fileList ? m_context.fileList() : nullptr;
    if (!files || !data)
        return false;
    // An item view runs its drag through a QDrag it owns; the drag's data identifies it.
    const auto drags = files->findChildren<QDrag *>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(drags.begin(), drags.end(), [data](const QDrag *d) { return d->mimeData() == data; });
}

void TTagCommands::editvzor2DragDrop(TRxRichEdit *editor)
{
    QAbstractItemView *files = m_context.fileList ? m_context.fileList() : nullptr;
    if (!editor || !files || !files->selectionModel())
        return;
    // The first selected item in the list's order, whatever order it was selected in.
    QModelIndexList rows = files->selectionModel()->selectedRows(0);
    if (rows.isEmpty())
        return;
    // For example, items selected as rows 5 and then 2 give the name of row 2.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    const QString name = rows.constFirst().data(Qt::DisplayRole).toString();
    editor->SetSelText(TagMarkup::droppedFileInsertion(name, options()).text);
}

void TTagCommands::mmEDITHTMLClick()
{
    WITH_EDITOR
    const int caret = editor->SelStart();
    const QString text = editor->Text();
    // The search goes back from the caret to the tag's opening boundary, and forward from there to
    // its closing one.
    const int start = TagMarkup::FindTagBoundary(text, caret, false);
    const int end = start < 0 ? -1 : TagMarkup::FindTagBoundary(text, start, true);
    // Without a whole tag around the caret, setting the caret collapses any selection back to
    // where it was.
    if (start < 0 || end < 0) {
        editor->SetSelStart(caret);
        return;
    }
    editor->Select(start, end - start + 1);
    const QString tag = editor->SelText();
    // The name runs from after "<" to the first blank, or to just before the last character: "<a
    // href=x>" gives "a", and "<br>" gives "br".
    const int blank = int(tag.indexOf(u' '));
    const QString name = blank >= 0 ? tag.mid(1, blank - 1) : tag.mid(1, tag.size() - 2);
    const QString definition = TagDefinition::definitionFile(appDir(), name);
    // A tag with no definition file leaves the document unchanged except for the caret, which is
    // put back.
    if (definition.isEmpty()) {
        editor->SetSelStart(caret);
        return;
    }
    EditTagDialog(definition, true);
}

void TTagCommands::EditTagDialog(const QString &fileName, bool editMode)
{
    WITH_EDITOR
    TagDefinition::Definition def;
    try {
        def = TagDefinition::load(fileName);
    } catch (const Exception &e) {
        MsgBox::error(e.Message, m_context.window);
        return;
    }
    TfrmTAGEDIT dlg(m_context.window);
    dlg.setDialogSize(def.height, def.width);
    dlg.setWindowTitle(tr("Editor HTML značek - ") + def.tagName);
    const QString selection = editor->SelText();
    const QString existing = TagDefinition::existingAttributes(selection);
    TTagDialogBuilder::Context bc;
    bc.options = [this] { return options(); };
    bc.filePanelFolder = m_context.filePanelFolder;
    TTagDialogBuilder builder(&dlg, bc);
    builder.build(def, existing);
    // The flag is reset before the dialog runs, so a cancel from an earlier dialog does not stop
    // this one; when it is set during exec, nothing is inserted.
    DialogCancelled = false;
    dlg.exec();
    if (DialogCancelled)
        return;
    TagBuilder::Request r;
    r.syntax = def.syntax;
    r.values = builder.values();
    // The selection's attributes go to the builder both to fill the dialog and to build the
    // result, and editMode tells it whether the selection is the tag being edited.
    r.existing = existing;
    r.selection = selection;
    r.editMode = editMode;
    apply(editor, TagBuilder::buildTag(r, options()));
}
