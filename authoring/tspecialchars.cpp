#include "tspecialchars.h"

#include "guarded.h"
#include "specialchars.h"
#include "trxrichedit.h"

#include <QAction>
#include <QHeaderView>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>

TSpecialChars::TSpecialChars(QScrollArea *panel, std::function<TRxRichEdit *()> activeEditor, QObject *parent)
    : QObject(parent)
    , m_panel(panel)
    , m_activeEditor(std::move(activeEditor))
{
    strGrid = new QTableWidget(2, 1);
    strGrid->setObjectName(QStringLiteral("strGrid"));
    strGrid->setFrameShape(QFrame::NoFrame);
    strGrid->horizontalHeader()->hide();
    strGrid->verticalHeader()->hide();
    setCellSize(15, 15);
    strGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    strGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    strGrid->setFocusPolicy(Qt::NoFocus);
    if (m_panel) {
        m_panel->setWidget(strGrid);
        m_panel->setWidgetResizable(true);
    }
    connect(strGrid, &QTableWidget::cellClicked, this, Guarded(this, &TSpecialChars::strGridClick));
}

void TSpecialChars::setCellSize(int width, int height)
{
    strGrid->horizontalHeader()->setMinimumSectionSize(width);
    strGrid->verticalHeader()->setMinimumSectionSize(height);
    strGrid->horizontalHeader()->setDefaultSectionSize(width);
    strGrid->verticalHeader()->setDefaultSectionSize(height);
}

QString TSpecialChars::LoadSpecialChars(const QString &fileName)
{
    QString refusal;
    const QList<SpecialChars::Entry> entries = SpecialChars::Load(fileName, &refusal);
    // Cells of 15 by 15 pixels at the least, larger where the font needs it: a row lower
    // than the font's line cuts the accents of capitals, a narrow column wide characters.
    const QFontMetrics fm(strGrid->font());
    const int margin = strGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, strGrid) + 1;
    int width = 15;
    for (const SpecialChars::Entry &e : entries)
        width = qMax(width, fm.horizontalAdvance(e.shown) + 2 * margin);
    setCellSize(width, qMax(15, fm.height() + 2));
    StrHolder11.clear();
    strGrid->clearContents();
    strGrid->setColumnCount(SpecialChars::ColumnCount(int(entries.size())));
    for (int n = 0; n < entries.size(); ++n) {
        auto *cell = new QTableWidgetItem(entries[n].shown);
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setToolTip(entries[n].text);
        strGrid->setItem(SpecialChars::Row(n), SpecialChars::Column(n), cell);
        StrHolder11 << entries[n].text;
    }
    return refusal;
}

void TSpecialChars::itemSPECClick(QAction *itemSPEC, QAction *specButton, bool visible)
{
    if (m_panel)
        m_panel->setVisible(visible);
    if (itemSPEC)
        itemSPEC->setChecked(visible);
    if (specButton) {
        specButton->setCheckable(true);
        specButton->setChecked(visible);
    }
}

void TSpecialChars::strGridClick(int row, int column)
{
    TRxRichEdit *editor = m_activeEditor();
    const int index = SpecialChars::Index(column, row);
    if (!editor || index < 0 || index >= StrHolder11.size())
        return; // no document, or a cell without a character
    const QString text = StrHolder11.at(index);
    if (text.isEmpty())
        return;
    const int p = editor->SelStart();
    editor->SetSelText(text);
    editor->setFocus();
    editor->SetSelStart(p + int(text.size()));
}
