// The companion editor's editing, view and status commands, its stored settings and the
// user tags.
#include "lumomainform.h"
#include "clipboardtext.h"

#include "guarded.h"
#include "tfrmkonverze.h"
#include "exception.h"
#include "keystate.h"
#include "lumofinddialog.h"
#include "lumosettings.h"
#include "lumotext.h"
#include "menukeys.h"
#include "storedlist.h"
#include "sysutils.h"
#include "tfrmabout.h"
#include "tfrmnastav.h"
#include "tmrumanager.h"
#include "tregistry.h"
#include "tspeedbar.h"
#include "tspeedbarstorage.h"
#include "tspellchecker.h"
#include "tstatusbar.h"
#include "vclvalues.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QSplitter>

namespace Lumo {

namespace {
// Looks up text under the "TMainForm" translation context, the same context lumoprogram.cpp and
// lumostartup.cpp pass to QCoreApplication::translate, so one catalogue serves them all.
QString T(const char *text)
{
    return QCoreApplication::translate("TMainForm", text);
}
} // namespace

// Status ---------------------------------------------------------------------------------

void TMainForm::UpdateKeyStatus()
{
    // Panels 3 to 5 show the insert mode and the Caps Lock and Num Lock states; a lock that is off
    // clears its panel rather than leaving the last text.
    m_ui.StatusBar->SetPanelText(3, TRxRichEdit::Overwriting() ? T("OVR") : T("INS"));
    m_ui.StatusBar->SetPanelText(4, KeyState::capsLock() ? T("CAP") : QString());
    m_ui.StatusBar->SetPanelText(5, KeyState::numLock() ? T("NUM") : QString());
}

void TMainForm::CheckStatus()
{
    // Only the key panels are refreshed here; the caret panels are left to showCaretPosition.
    UpdateKeyStatus();
}

void TMainForm::showCaretPosition(TRxRichEdit *editor)
{
    // With no editor, panels 0 to 2 are blanked so no position of a closed document lingers.
    if (!editor) {
        for (int panel = 0; panel < 3; ++panel)
            m_ui.StatusBar->SetPanelText(panel, QString());
        return;
    }
    const int start = editor->SelStart();
    const int line = editor->LineFromChar(start);
    // The column is the caret's offset from its line's first character. Example: SelStart 12 on
    // line index 1, which begins at offset 8, gives panels "2", "5" and "12"; the third panel
    // stays zero-based.
    const int column = start - editor->LineIndex(line);
    const QLocale locale;
    m_ui.StatusBar->SetPanelText(0, locale.toString(line + 1));
    m_ui.StatusBar->SetPanelText(1, locale.toString(column + 1));
    m_ui.StatusBar->SetPanelText(2, locale.toString(start));
}

void TMainForm::NewRichEditSelectionChange(TRxRichEdit *editor)
{
    showCaretPosition(editor);
    // Any selection change enables the save button, whether or not the text changed.
    Action(QStringLiteral("savebutton"))->setEnabled(true);
}

void TMainForm::NewRichEditChange(TRxRichEdit *editor)
{
    TTabSheet *sheet = ActiveSheet();
    // Only the active sheet's own editor, once modified, switches its tab to image 0; the != 0
    // test skips setting an index the tab already has, and changes in other editors leave their
    // tabs alone.
    if (sheet && EditorOf(sheet) == editor && editor->Modified() && sheet->ImageIndex() != 0)
        sheet->SetImageIndex(0);
}

// Editing --------------------------------------------------------------------------------

void TMainForm::mmEditClick()
{
    // The item states are recomputed from the active editor each time this runs. Cut and Copy need
    // a non-empty selection, Paste needs text on the clipboard, and with no editor the states are
    // left as they were.
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    editor->setFocus();
    Action(QStringLiteral("mmPaste"))->setEnabled(ClipboardOffers::Instance().HasText());
    Action(QStringLiteral("mmUndo"))->setEnabled(editor->CanUndo());
    Action(QStringLiteral("mmCut"))->setEnabled(editor->SelLength() > 0);
    Action(QStringLiteral("mmCopy"))->setEnabled(editor->SelLength() > 0);
}

void TMainForm::mmUndoClick()
{
    if (TRxRichEdit *e = ActiveEditor())
        e->Undo();
}

void TMainForm::mmCutClick()
{
    if (TRxRichEdit *e = ActiveEditor())
        e->CutToClipboard();
}

void TMainForm::mmCopyClick()
{
    if (TRxRichEdit *e = ActiveEditor())
        e->CopyToClipboard();
}

void TMainForm::mmPasteClick()
{
    if (TRxRichEdit *e = ActiveEditor())
        e->PasteFromClipboard();
}

void TMainForm::mmSelectAllClick()
{
    // Selects from offset 0 over the whole TextLength.
    if (TRxRichEdit *e = ActiveEditor())
        e->Select(0, e->TextLength());
}

void TMainForm::mmFindClick()
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    // Only one find or replace dialog at a time: the previous one is closed before a new one takes
    // the pointer.
    if (m_findDialog)
        m_findDialog->close();
    m_findDialog = new TLumoFindDialog(editor, false, this);
    // The current selection seeds the search text.
    m_findDialog->SetFindText(editor->SelText());
    // Each search made in the dialog stores its text and options, which is what mmFindAgainClick
    // repeats after the dialog is gone.
    connect(m_findDialog, &TLumoFindDialog::Searched, this, Guarded([this](const QString &text, int options) {
        m_findText = text;
        m_findOptions = options;
    }));
    m_findDialog->show();
}

void TMainForm::mmFindAgainClick()
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    // Beeps when nothing has been searched for yet or when FindNext finds no further match.
    if (m_findText.isEmpty() || !editor->FindNext(m_findText, m_findOptions))
        QApplication::beep();
}

void TMainForm::mmReplaceClick()
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    if (m_findDialog)
        m_findDialog->close();
    // The same dialog as in mmFindClick, built with its second argument true, and with an empty
    // replacement field on each opening.
    m_findDialog = new TLumoFindDialog(editor, true, this);
    m_findDialog->SetFindText(editor->SelText());
    m_findDialog->edtReplace->clear();
    connect(m_findDialog, &TLumoFindDialog::Searched, this, Guarded([this](const QString &text, int options) {
        m_findText = text;
        m_findOptions = options;
    }));
    m_findDialog->show();
}

void TMainForm::mmGOTOClick()
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    bool ok = false;
    // The prompt states the valid range, from 1 to the editor's LineCount.
    const QString answer = QInputDialog::getText(
        this, T("Přejít na"), T("Přejít na řádek [1 až ") + QString::number(editor->LineCount()) + QStringLiteral("]"),
        QLineEdit::Normal, QString(), &ok);
    // The editor gets the focus back also when the answer is no number.
    struct Refocus {
        TRxRichEdit *e;
        ~Refocus() { e->setFocus(); }
    } refocus{editor};
    // Cancel leaves caret and selection untouched.
    if (!ok)
        return;
    // The selection is collapsed first, so the jump leaves a bare caret.
    editor->SetSelLength(0);
    const int line = StrToInt(answer.trimmed());
    // A line that does not exist leaves the caret where it is.
    const int pos = editor->LineIndex(line - 1);
    // Example: with 40 lines, "5" moves the caret to the offset of line index 4; "0" fails the
    // line >= 1 test, and a negative LineIndex result fails pos >= 0, so both keep the caret.
    if (line >= 1 && pos >= 0)
        editor->SetSelStart(pos);
}

void TMainForm::Vloitdatumaas1Click()
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    // The stamp replaces any selection; SelStart is then advanced by the stamp's length in QChars.
    const QString stamp = LumoText::DateTimeStamp();
    editor->SetSelText(stamp);
    editor->SetSelStart(editor->SelStart() + int(stamp.size()));
}

namespace {
// Replaces the selection with its changed text and re-selects the same start and length, which
// covers the new text only because the case functions keep the length. An empty selection stays
// empty at the same place.
void changeSelection(TRxRichEdit *editor, QString (*change)(const QString &))
{
    if (!editor)
        return;
    const int start = editor->SelStart();
    const int length = editor->SelLength();
    editor->SetSelText(change(editor->SelText()));
    editor->Select(start, length);
}
} // namespace

void TMainForm::UpperItem1Click()
{
    changeSelection(ActiveEditor(), &LumoText::UpperCase);
}

void TMainForm::LowerItem1Click()
{
    changeSelection(ActiveEditor(), &LumoText::LowerCase);
}

void TMainForm::InvertItem1Click()
{
    changeSelection(ActiveEditor(), &LumoText::InvertCase);
}

void TMainForm::itmWrapClick()
{
    QAction *wrap = Action(QStringLiteral("itmWrap"));
    // The new state is the opposite of the current check and goes to the template editor editvzor2
    // and to the active editor; the check is flipped last so both calls read the old value. Other
    // open editors are not touched here.
    m_ui.editvzor2->SetWordWrap(!wrap->isChecked());
    if (TRxRichEdit *editor = ActiveEditor())
        editor->SetWordWrap(!wrap->isChecked());
    wrap->setChecked(!wrap->isChecked());
}

void TMainForm::KonverzezT6021Click()
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    // The first step only places the caret at the start of the eleventh line: it removes
    // nothing, since no rule says how much of the imported text before it is header.
    editor->SetSelLength(0);
    // Line index 10 is the eleventh line; a text with fewer lines gives a negative index and the
    // caret stays.
    const int eleventh = editor->LineIndex(10);
    if (eleventh >= 0)
        editor->SetSelStart(eleventh);
    // Every line is cleaned, the first ten included, and the whole text is then selected and
    // replaced by the cleaned lines.
    const QStringList lines = LumoText::CleanT602Lines(editor->Lines());
    editor->Select(0, editor->TextLength());
    // The lines hold the empty one after a final break: joined, they end as the text did.
    editor->SetSelText(lines.join(QLatin1Char('\n')));
    editor->SetSelStart(0);
}

void TMainForm::mmSpellClick()
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    RunSpellCommand(m_components.Speller, editor, this);
}

void TMainForm::mmKonverzeClick()
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    TfrmKonverze dialog(editor, this);
    dialog.exec();
}

// View -----------------------------------------------------------------------------------

void TMainForm::mmTOOLBARClick()
{
    QAction *a = Action(QStringLiteral("mmTOOLBAR"));
    // The check is toggled first and the bar's visibility then follows the new check.
    a->setChecked(!a->isChecked());
    m_ui.ToolBar->setVisible(a->isChecked());
}

void TMainForm::mmStatusBarClick()
{
    QAction *a = Action(QStringLiteral("mmStatusBar"));
    // As with the tool bar: toggle the check, then show or hide to match it.
    a->setChecked(!a->isChecked());
    m_ui.StatusBar->setVisible(a->isChecked());
}

void TMainForm::mmSpeedClick()
{
    QAction *a = Action(QStringLiteral("mmSpeed"));
    a->setChecked(!a->isChecked());
    // The current width is remembered before the panel is hidden or shown, so a later show can
    // restore it.
    m_filePanelWidth = filePanelWidth();
    m_ui.pnlLEVY->setVisible(a->isChecked());
    if (m_ui.pnlLEVY->isVisible()) {
        // Shown again with the width it had (or was given from storage).
        const int total = m_ui.Splitter1->sizes().value(0) + m_ui.Splitter1->sizes().value(1);
        // The panel gets the remembered width and the other pane the rest of both panes' sizes, at
        // least 100. Example: sizes 0 and 800 with a remembered 250 give 250 and 550.
        m_ui.Splitter1->setSizes({m_filePanelWidth, qMax(100, total - m_filePanelWidth)});
    }
}

int TMainForm::filePanelWidth() const
{
    // The live width counts only while the panel would be visible with the window and has a
    // positive width; otherwise the remembered m_filePanelWidth is returned.
    return m_ui.pnlLEVY->isVisibleTo(this) && m_ui.pnlLEVY->width() > 0 ? m_ui.pnlLEVY->width() : m_filePanelWidth;
}

void TMainForm::mmMultiLineClick()
{
    QAction *a = Action(QStringLiteral("mmMultiLine"));
    a->setChecked(!a->isChecked());
    m_ui.PageControl1->SetMultiLine(a->isChecked());
}

void TMainForm::mmZALOZKYClick()
{
    QAction *a = Action(QStringLiteral("mmZALOZKY"));
    // The action's caption holds the state: it names the position the next click selects, so the
    // comparison uses the same translated text the caption is set to.
    if (a->text() == T("Záložky dole")) {
        m_ui.PageControl1->SetTabPosition(TPageControl::tpBottom);
        a->setText(T("Záložky nahoře"));
    } else {
        m_ui.PageControl1->SetTabPosition(TPageControl::tpTop);
        a->setText(T("Záložky dole"));
    }
}

void TMainForm::mmTOOLEDITClick()
{
    TSpeedBarSetupDialog dialog(m_ui.ToolBar, this);
    dialog.exec();
}

void TMainForm::zalvpred1Click()
{
    // With no pages there is nothing to switch to, so the call is skipped.
    if (m_ui.PageControl1->PageCount() > 0)
        m_ui.PageControl1->SelectNextPage(true);
}

void TMainForm::zalzpet1Click()
{
    if (m_ui.PageControl1->PageCount() > 0)
        m_ui.PageControl1->SelectNextPage(false);
}

void TMainForm::Splitter1Moved()
{
    // The drive combo box follows the file panel's width, never below 20 pixels, the same floor
    // its stored width gets on loading.
    m_ui.DriveComboBox1->setFixedWidth(qMax(20, m_ui.pnlLEVY->width()));
}

// Stored settings ------------------------------------------------------------------------

void TMainForm::buildStorage()
{
    m_components.FormStorage1 = new TFormStorage(this);
    m_components.FormStorage1->setObjectName(QStringLiteral("FormStorage1"));
    // The values go to the registry under the options key and are read only when the window is
    // first shown.
    m_components.FormStorage1->UseRegistry = true;
    m_components.FormStorage1->RegistryKey = LumoSettings::OptionsKey();
    m_components.FormStorage1->IniSection = QStringLiteral("Options");
    m_components.FormStorage1->FormClassName = QStringLiteral("TMainForm");
    m_components.FormStorage1->ReadOnFirstShowOnly = true;

    // checked registers "<action>_Checked": saving reads the action's check, loading sets it and
    // then runs the optional apply with the loaded value.
    auto checked = [this](const char *name, std::function<void(bool)> apply = {}) {
        QAction *a = Action(QLatin1String(name));
        m_components.FormStorage1->addBoolean(QLatin1String(name) + QStringLiteral("_Checked"), [a] { return a->isChecked(); },
                                 [a, apply](bool v) {
                                     a->setChecked(v);
                                     if (apply)
                                         apply(v);
                                 });
    };
    // visible registers "<widget>_Visible" from isVisibleTo(this), which is true for a widget that
    // would show with the window, even before the window itself is shown.
    auto visible = [this](QWidget *w) {
        m_components.FormStorage1->addBoolean(w->objectName() + QStringLiteral("_Visible"), [this, w] { return w->isVisibleTo(this); },
                                 [w](bool v) { w->setVisible(v); });
    };
    // The stored wrap state also governs the template editor, or a restored check would
    // disagree with the documents created afterwards.
    checked("itmWrap", [this](bool v) { m_ui.editvzor2->SetWordWrap(v); });
    checked("mmStatusBar");
    visible(m_ui.StatusBar);
    m_components.FormStorage1->addBoolean(QStringLiteral("PageControl1_MultiLine"), [this] { return m_ui.PageControl1->MultiLine(); },
                             [this](bool v) {
                                 // Loading the multi-line state also sets the mmMultiLine check,
                                 // so menu and tabs agree.
                                 m_ui.PageControl1->SetMultiLine(v);
                                 Action(QStringLiteral("mmMultiLine"))->setChecked(v);
                             });
    // A panel that was not shown has no width of its own (0 in the splitter): it keeps the
    // width it was given, and a stored 0 stands for the designed width.
    // It is given to the splitter once the panel is laid out shown (at the start, or when the
    // panel is first shown), and stays as stored until the user moves the splitter.
    m_components.FormStorage1->addExtent(
        QStringLiteral("pnlLEVY_Width"), [this] { return m_ui.pnlLEVY; }, Qt::Horizontal, [this](int w) { m_filePanelWidth = w; },
        [this] { return m_filePanelWidth; });
    visible(m_ui.pnlLEVY);
    checked("mmSpeed");
    m_components.FormStorage1->addExtent(QStringLiteral("pnlDIRS_Height"), [this] { return m_ui.pnlDIRS; }, Qt::Vertical);
    // Stored as the text "tpBottom" or "tpTop"; any stored text other than "tpBottom", case
    // ignored, gives tabs at the top.
    m_components.FormStorage1->addString(
        QStringLiteral("PageControl1_TabPosition"),
        [this] { return m_ui.PageControl1->TabPosition() == TPageControl::tpBottom ? QStringLiteral("tpBottom") : QStringLiteral("tpTop"); },
        [this](const QString &v) {
            m_ui.PageControl1->SetTabPosition(v.compare(QStringLiteral("tpBottom"), Qt::CaseInsensitive) == 0
                                             ? TPageControl::tpBottom
                                             : TPageControl::tpTop);
        });
    // A stored width below 20 is raised to 20, as in Splitter1Moved.
    m_components.FormStorage1->addInteger(QStringLiteral("DriveComboBox1_Width"), [this] { return m_ui.DriveComboBox1->width(); },
                             [this](int w) { m_ui.DriveComboBox1->setFixedWidth(qMax(20, w)); });
    checked("mmTOOLBAR");
    // The font record also carries the text colour taken from the palette, and loading puts that
    // colour back into the palette.
    m_components.FormStorage1->addFont(
        QStringLiteral("editvzor2_Font"),
        [this] { return RecordFromFont(m_ui.editvzor2->font(), QColorToTColor(m_ui.editvzor2->palette().color(QPalette::Text))); },
        [this](const TFontRecord &r) {
            m_ui.editvzor2->setFont(FontFromRecord(r));
            QPalette p = m_ui.editvzor2->palette();
            p.setColor(QPalette::Text, TColorToQColor(r.Color, p));
            m_ui.editvzor2->setPalette(p);
        });
    // The background colour is stored as the integer value of its TColor.
    m_components.FormStorage1->addInteger(QStringLiteral("editvzor2_Color"), [this] { return int(QColorToTColor(m_ui.editvzor2->Color())); },
                             [this](int c) { m_ui.editvzor2->SetColor(TColorToQColor(TColor(c), m_ui.editvzor2->palette())); });
    visible(m_ui.ToolBar);
}

// The recent files and the tool bar layout are kept in subkeys of the options key, through
// the same storage code that the configuration file of the HTML editor uses.
void TMainForm::loadLinkedStorage()
{
    TRegistry reg(HKEY_CURRENT_USER);
    // The key is opened with creation allowed; values Item_0 up to Capacity-1 are read, and empty
    // or missing ones are skipped.
    if (reg.OpenKey(LumoSettings::OptionsKey() + QStringLiteral("\\RecentMenu"), true)) {
        QStringList items;
        for (int i = 0; i < m_components.MRUMan->Capacity; ++i) {
            const QString v = reg.ReadString(QStringLiteral("Item_%1").arg(i));
            if (!v.isEmpty())
                items << v;
        }
        m_components.MRUMan->Clear();
        // Items are added from the last read to the first, so Item_0 is added last.
        for (auto it = items.crbegin(); it != items.crend(); ++it)
            m_components.MRUMan->Add(*it);
    }
    // The tool bar layout is applied only when a Count value exists; without one the bar keeps its
    // buttons as they are.
    if (reg.OpenKey(LumoSettings::OptionsKey() + QStringLiteral("\\ToolBar"), true)
        && reg.ValueExists(QStringLiteral("Count"))) {
        const QStringList onBar =
            ReadStoredList(reg.GetValueNames(), QStringLiteral("Button"), 0, StoredListCount(reg.ReadString(QStringLiteral("Count"))),
                           [&reg](const QString &key) { return reg.ReadString(key); });
        // Each button is put on the bar exactly when its object name is among the stored names.
        for (QAction *a : m_ui.ToolBar->AllItems())
            m_ui.ToolBar->SetOnBar(a, onBar.contains(a->objectName()));
    }
}

void TMainForm::saveLinkedStorage()
{
    // Any Exception from the registry ends the saving silently; values written before it stay
    // written.
    try {
        TRegistry reg(HKEY_CURRENT_USER);
        const QString recent = LumoSettings::OptionsKey() + QStringLiteral("\\RecentMenu");
        // Each subkey is deleted before writing, so a shorter list leaves no stale Item_ or Button
        // values behind.
        reg.DeleteKey(recent);
        if (reg.OpenKey(recent, true)) {
            // Items are written from Item_0 onward in the order of Strings(), the naming
            // loadLinkedStorage reads back.
            const QStringList items = m_components.MRUMan->Strings();
            for (int i = 0; i < items.size(); ++i)
                reg.WriteString(QStringLiteral("Item_%1").arg(i), items[i]);
        }
        const QString bar = LumoSettings::OptionsKey() + QStringLiteral("\\ToolBar");
        reg.DeleteKey(bar);
        if (reg.OpenKey(bar, true)) {
            QStringList onBar;
            for (QAction *a : m_ui.ToolBar->AllItems())
                if (m_ui.ToolBar->IsOnBar(a))
                    onBar << a->objectName();
            // Count is written as text, followed by Button0 onward with the object names of the
            // buttons now on the bar.
            reg.WriteString(QStringLiteral("Count"), QString::number(onBar.size()));
            for (int i = 0; i < onBar.size(); ++i)
                reg.WriteString(QStringLiteral("Button%1").arg(i), onBar[i]);
        }
    } catch (const Exception &) {
        // The window closes also when the settings cannot be stored.
    }
}

// User tags ------------------------------------------------------------------------------

void TMainForm::loadUserTags()
{
    // Tags are read by index until the first empty name, so a blank name ends the list even if
    // later items exist; each name's hotkey comes from the same index of the hotkey list.
    for (int n = 0;; ++n) {
        const QString name = LumoSettings::ListItem(QLatin1String(LumoSettings::NamesList), n);
        if (name.isEmpty())
            break;
        AddUserTagItem(name, LumoSettings::ListItem(QLatin1String(LumoSettings::HotkeysList), n), n);
    }
}

void TMainForm::AddUserTagItem(const QString &caption, const QString &shortcutText, int index)
{
    auto *item = new QAction(caption, this);
    // The index is kept in the action's data and captured for the click, tying the item to the
    // same position in the start and end lists.
    item->setData(index);
    QKeySequence key = QKeySequence::fromString(shortcutText, QKeySequence::PortableText);
    // A shortcut text that is empty, does not parse, or starts with an unknown key gives no
    // shortcut at all.
    if (shortcutText.isEmpty() || key.isEmpty() || key[0].key() == Qt::Key_unknown)
        key = QKeySequence();
    // A key another command of the window owns stays with it (both would stop working).
    SetUserItemKey(this, item, key);
    connect(item, &QAction::triggered, this, Guarded([this, index] { usertagClick(index); }));
    m_menus.mmUZIV->addAction(item);
    m_userTagItems << item;
}

void TMainForm::ClearUserTagItems()
{
    // The list is emptied after the deletions so it keeps no dangling pointers, and the menu is
    // cleared of any remaining entries.
    for (QAction *a : std::as_const(m_userTagItems))
        delete a;
    m_userTagItems.clear();
    m_menus.mmUZIV->clear();
}

void TMainForm::usertagClick(int index)
{
    TRxRichEdit *editor = ActiveEditor();
    if (!editor)
        return;
    const int start = editor->SelStart();
    // The start and end texts at the tag's index are wrapped round the selection; with no
    // selection they are simply inserted at the caret.
    const QString before = LumoSettings::ListItem(QLatin1String(LumoSettings::StartList), index);
    const QString after = LumoSettings::ListItem(QLatin1String(LumoSettings::EndList), index);
    editor->SetSelText(before + editor->SelText() + after);
    // Positions count a line break as one, as the editor's do.
    QString opening = before;
    opening.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The caret lands right after the opening text, inside the wrapping. Example: start 10 and
    // opening "<b>" put the caret at 13; an opening "a\r\nb" counts 3, not 4.
    editor->SetSelStart(start + int(opening.size()));
}

// Dialogs --------------------------------------------------------------------------------

void TMainForm::mmNASTAVClick()
{
    // Both dialogs are modal and live only for the exec() call.
    TfrmNASTAV dialog(this);
    dialog.exec();
}

void TMainForm::mmAboutClick()
{
    TfrmAbout dialog(this);
    dialog.exec();
}

} // namespace Lumo
