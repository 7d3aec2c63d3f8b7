/*
 * Keeps a hidden two-column chooser list inside the window area, filled by LoadAliases from the
 * section names of the alias file. On Ctrl+J, editvzor2KeyDown takes the word between the last
 * space on the caret's line and the caret. If an entry's alias column equals that word, the alias
 * text replaces the word at once; otherwise the chooser opens under the caret and takes the focus.
 * In the chooser, a double-click or a released Enter inserts the chosen alias at the active
 * editor's caret, and a released Esc hides it. Both give the focus back to the editor.
 */
#include "taliases.h"

#include "aliasfile.h"
#include "guarded.h"
#include "trxrichedit.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>

namespace {

// Editor positions of a text: a CR LF pair counts one, as a line break in the editor.
int editorLength(const QString &text)
{
    QString t = text;
    // With CR LF pairs folded, "ab\r\n" counts 3 positions instead of 4.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return int(t.size());
}

} // namespace

TAliases::TAliases(Context context, QWidget *area, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_area(area)
{
    lv_1 = new QTreeWidget(area);
    lv_1->setObjectName(QStringLiteral("lv_1"));
    lv_1->setColumnCount(2);
    lv_1->setHeaderLabels({tr("Alias"), tr("Popis")});
    lv_1->setRootIsDecorated(false);
    lv_1->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv_1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv_1->setColumnWidth(0, 70);
    lv_1->setColumnWidth(1, 145);
    lv_1->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    lv_1->setGeometry(144, 216, 241, 89);
    lv_1->hide();
    // Without the filter, the chooser's key releases would never reach lv_1KeyUp.
    lv_1->installEventFilter(this);
    connect(lv_1, &QTreeWidget::itemDoubleClicked, this, Guarded([this] { lv_1DblClick(); }));
}

void TAliases::LoadAliases()
{
    // Cleared first, so a reload replaces the entries instead of adding duplicates.
    lv_1->clear();
    for (const QString &section : AliasFile::SectionNames(m_context.aliasFile())) {
        const AliasFile::Entry e = AliasFile::SplitSectionName(section);
        auto *item = new QTreeWidgetItem(lv_1, {e.alias, e.description});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TAliases::editvzor2KeyDown(TRxRichEdit *editor, int &key, Qt::KeyboardModifiers shift)
{
    // The keypad flag is masked off, but Shift or Alt held with Ctrl makes the key pass untouched.
    if (key != Qt::Key_J || (shift & ~Qt::KeypadModifier) != Qt::ControlModifier || !editor)
        return;
    // A zero key tells the calling editor that the key was consumed.
    key = 0;
    const int p = editor->SelStart();
    // s is the first position of the caret's line, so the word never reaches into the previous
    // line. For example, with line "foo bar" starting at 0 and the caret at 7, the space at 3
    // gives w = 4 and the word "bar".
    const int s = editor->LineIndex(editor->LineFromChar(p));
    const QString text = editor->Text();
    int w = s;
    for (int i = p - 1; i >= s; --i) {
        if (text[i] == u' ') {
            w = i + 1;
            break;
        }
    }
    const QString word = text.mid(w, p - w);
    // The chooser is placed before matching, but it is only shown when no alias matches.
    placeChooser(editor);
    for (int i = 0; i < lv_1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = lv_1->topLevelItem(i);
        // The first entry whose alias equals the word exactly (case-sensitively) wins; the
        // description is not compared.
        if (item->text(0) != word)
            continue;
        const QString aliasText = AliasFile::SectionText(m_context.aliasFile(),
                                                         AliasFile::SectionName(item->text(0), item->text(1)));
        if (!aliasText.isEmpty()) {
            // With the word "sig" at w = 10 and the alias text "Hi\r\n" (3 editor positions), the
            // word is replaced and the caret lands at 12, right after "Hi".
            editor->Select(w, p - w);
            editor->SetSelText(aliasText);
            // Before the text's final line break.
            editor->SetSelStart(w + editorLength(aliasText) - 1);
        } else {
            editor->SetSelStart(p); // nothing to insert: the word stays
        }
        hideChooser(editor);
        return;
    }
    // With no match, the word stays and the caret returns to p, so an alias picked later is
    // inserted after the word.
    editor->SetSelStart(p);
    lv_1->show();
    lv_1->raise();
    // Preselecting the first row lets Enter insert at once; lv_1DblClick ignores an unselected
    // current row.
    if (!lv_1->currentItem() && lv_1->topLevelItemCount() > 0)
        lv_1->setCurrentItem(lv_1->topLevelItem(0));
    lv_1->setFocus();
}

void TAliases::lv_1DblClick()
{
    // The target is whichever editor is active now, not necessarily the one where Ctrl+J was
    // pressed.
    TRxRichEdit *editor = m_context.activeEditor();
    const QTreeWidgetItem *item = lv_1->currentItem();
    // Without a document or a chosen alias there is nothing to insert; the chooser stays.
    if (!editor || !item || !item->isSelected())
        return;
    const QString aliasText = AliasFile::SectionText(m_context.aliasFile(),
                                                     AliasFile::SectionName(item->text(0), item->text(1)));
    const int start = editor->SelStart();
    editor->SetSelText(aliasText);
    // The caret goes after the whole inserted text. For example, start 5 and "Hi\r\n" give 8.
    editor->SetSelStart(start + editorLength(aliasText));
    hideChooser(editor);
}

void TAliases::lv_1KeyUp(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        lv_1DblClick();
    } else if (key == Qt::Key_Escape) {
        // Esc hides the chooser even with no active editor; hideChooser then only skips moving the
        // focus.
        hideChooser(m_context.activeEditor());
    }
}

bool TAliases::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lv_1) {
        if (event->type() == QEvent::KeyRelease) {
            lv_1KeyUp(static_cast<QKeyEvent *>(event)->key());
        } else if (event->type() == QEvent::ShortcutOverride) {
            // Enter and Esc belong to the chooser while it has the focus.
            const int k = static_cast<QKeyEvent *>(event)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape)
                event->accept();
        } else if (event->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(event)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape)
                return true; // acted on when the key is released
        }
    }
    return QObject::eventFilter(watched, event);
}

void TAliases::placeChooser(TRxRichEdit *editor)
{
    // Just below the caret, kept inside the window.
    const QRect caret = editor->cursorRect();
    // The position is mapped from the editor's viewport into the area's coordinates, 2 pixels
    // below the caret's bottom.
    QPoint at = editor->viewport()->mapTo(m_area, caret.bottomLeft() + QPoint(0, 2));
    const QSize size = lv_1->size();
    // For example, in a 500-wide area the 241-wide list is clamped to at most x = 259.
    at.setX(qBound(0, at.x(), qMax(0, m_area->width() - size.width())));
    // When the list would overflow the bottom, it goes above the caret instead, never higher than
    // the area's top.
    if (at.y() + size.height() > m_area->height())
        at.setY(qMax(0, editor->viewport()->mapTo(m_area, caret.topLeft()).y() - size.height() - 2));
    lv_1->move(at);
}

void TAliases::hideChooser(TRxRichEdit *editor)
{
    // The focus goes back to the editor before the list hides.
    if (editor)
        editor->setFocus();
    lv_1->hide();
}
