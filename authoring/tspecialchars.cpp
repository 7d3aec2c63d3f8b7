#include "tspecialchars.h"

#include "specialchars.h"
#include "trxrichedit.h"

#include <QAction>
#include <QHeaderView>
#include <QScrollArea>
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
    strGrid->horizontalHeader()->setMinimumSectionSize(15);
    strGrid->verticalHeader()->setMinimumSectionSize(15);
    strGrid->horizontalHeader()->setDefaultSectionSize(15);
    strGrid->verticalHeader()->setDefaultSectionSize(15);
    strGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    strGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    strGrid->setFocusPolicy(Qt::NoFocus);
    if (m_panel) {
        m_panel->setWidget(strGrid);
        m_panel->setWidgetResizable(true);
    }
    connect(strGrid, &QTableWidget::cellClicked, this, &TSpecialChars::strGridClick);
}

void TSpecialChars::LoadSpecialChars(const QString &fileName)
{
    const QList<SpecialChars::Entry> entries = SpecialChars::Load(fileName);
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
