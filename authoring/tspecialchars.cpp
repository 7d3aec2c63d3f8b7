#include "tspecialchars.h"

#include "guarded.h"
#include "trxrichedit.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

namespace {

// The panel's height when the grid needs no more.
constexpr int kPanelHeight = 66;

} // namespace

TSpecialChars::TSpecialChars(QScrollArea *panel, std::function<TRxRichEdit *()> activeEditor, QObject *parent)
    : QObject(parent)
    , m_panel(panel)
    , m_activeEditor(std::move(activeEditor))
{
    if (m_panel) {
        m_panel->setFixedHeight(kPanelHeight);
        m_panel->installEventFilter(this);
    }
}

TSpecialChars::~TSpecialChars()
{
    // A grid without a panel has no other owner.
    if (m_grid && !m_grid->parent())
        delete m_grid.data();
}

bool TSpecialChars::eventFilter(QObject *watched, QEvent *event)
{
    // The panel's show event comes before anything of it is painted, also when the window
    // itself shows it with its stored state.
    if (watched == m_panel && event->type() == QEvent::Show && !m_grid)
        Grid();
    return QObject::eventFilter(watched, event);
}

QTableWidget *TSpecialChars::Grid()
{
    if (m_grid)
        return m_grid;
    m_grid = new QTableWidget(2, 1);
    m_grid->setObjectName(QStringLiteral("strGrid"));
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    setCellSize(15, 15);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    if (m_panel) {
        // In the panel before it is measured: the grid's font is the panel's.
        m_panel->setWidget(m_grid);
        m_panel->setWidgetResizable(true);
    }
    connect(m_grid, &QTableWidget::cellClicked, this, Guarded(this, &TSpecialChars::strGridClick));
    fillGrid();
    return m_grid;
}

void TSpecialChars::setCellSize(int width, int height)
{
    m_grid->horizontalHeader()->setMinimumSectionSize(width);
    m_grid->verticalHeader()->setMinimumSectionSize(height);
    m_grid->horizontalHeader()->setDefaultSectionSize(width);
    m_grid->verticalHeader()->setDefaultSectionSize(height);
}

QString TSpecialChars::LoadSpecialChars(const QString &fileName)
{
    QString refusal;
    m_entries = SpecialChars::Load(fileName, &refusal);
    StrHolder11.clear();
    for (const SpecialChars::Entry &e : m_entries)
        StrHolder11 << e.text;
    if (m_grid)
        fillGrid();
    return refusal;
}

void TSpecialChars::fillGrid()
{
    // Cells of 15 by 15 pixels at the least, larger where the font needs it: a row lower
    // than the font's line cuts the accents of capitals, a narrow column wide characters.
    const QFontMetrics fm(m_grid->font());
    const int margin = m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1;
    int width = 15;
    for (const SpecialChars::Entry &e : m_entries)
        width = qMax(width, fm.horizontalAdvance(e.shown) + 2 * margin);
    setCellSize(width, qMax(15, fm.height() + 2));
    m_grid->clearContents();
    m_grid->setColumnCount(SpecialChars::ColumnCount(int(m_entries.size())));
    for (int n = 0; n < m_entries.size(); ++n) {
        auto *cell = new QTableWidgetItem(m_entries[n].shown);
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setToolTip(m_entries[n].text);
        m_grid->setItem(SpecialChars::Row(n), SpecialChars::Column(n), cell);
    }
    if (m_panel) {
        // 66 pixels, or what the two rows and the grid's scroll bar need with this font.
        const int rows = m_grid->rowHeight(0) + m_grid->rowHeight(1) + m_grid->horizontalScrollBar()->sizeHint().height();
        m_panel->setFixedHeight(qMax(kPanelHeight, rows + 2 * m_panel->frameWidth()));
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
