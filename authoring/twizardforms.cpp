/*
 * Builds three wizard dialogs in code (a table, a SELECT field and a list) and turns their fields
 * into the parameter structs of WizardMarkup. Each constructor creates its widgets and ends with
 * an OK/Cancel row from okCancel. Each Params copies the field texts and reads grid cells through
 * gridTexts in the order the user sees them. GridCellPainter paints the table and list grids, and
 * asks the table dialog which visual cells are header cells through IsHeaderCell. Those header
 * counts are kept current by RowsUpDownClick whenever a count spinner changes.
 */
#include "twizardforms.h"

#include "guarded.h"
#include "tcolorgrid.h"
#include "tfilenameedit.h"
#include "trxrichedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

// Replaces the editor's selection with the block and leaves the caret at the block's start with
// nothing selected; a null editor is ignored.
void InsertWizardBlock(TRxRichEdit *editor, const QString &block)
{
    if (!editor)
        return;
    // The start is read before the replacement so the caret can return there: with a selection
    // starting at 10, the block goes in at 10 and the caret ends at 10, before the block.
    const int start = editor->SelStart();
    editor->SetSelText(block);
    editor->SetSelStart(start);
    editor->SetSelLength(0);
}

namespace {

// The cell texts in the order shown: rows and columns may have been dragged, which moves
// only their visual places.
QVector<QStringList> gridTexts(const QTableWidget *grid)
{
    // Walks visual positions and maps each to its logical index: if the user dragged row 2 to the
    // top, visual row 0 reads logical row 2.
    QVector<QStringList> rows;
    for (int vr = 0; vr < grid->rowCount(); ++vr) {
        const int r = grid->verticalHeader()->logicalIndex(vr);
        QStringList row;
        for (int vc = 0; vc < grid->columnCount(); ++vc) {
            const int c = grid->horizontalHeader()->logicalIndex(vc);
            const QTableWidgetItem *it = grid->item(r, c);
            // A cell never typed into has no item and reads as an empty string, so every row has
            // one entry per column.
            row << (it ? it->text() : QString());
        }
        rows << row;
    }
    return rows;
}

// A grid whose rows (and columns, where `movableColumns`) the user drags to new places by
// their numbered headers. Rows are `rowHeight` pixels high, or as high as the font's line
// needs, so that no row cuts its text.
QTableWidget *makeGrid(QWidget *parent, int rows, int cols, int rowHeight, bool movableColumns)
{
    // The vertical header is always shown and movable; the horizontal one only when movableColumns
    // is set, so a grid without it keeps its column order.
    auto *g = new QTableWidget(rows, cols, parent);
    g->horizontalHeader()->setVisible(movableColumns);
    g->horizontalHeader()->setSectionsMovable(movableColumns);
    g->verticalHeader()->setVisible(true);
    g->verticalHeader()->setSectionsMovable(true);
    // For example, a rowHeight of 14 with a font line of 16 pixels gives rows of 18. The minimum
    // section size keeps the user from dragging a row lower than that.
    const int height = qMax(rowHeight, g->fontMetrics().height() + 2);
    g->verticalHeader()->setMinimumSectionSize(height);
    g->verticalHeader()->setDefaultSectionSize(height);
    return g;
}

// Paints the cells of a wizard's grid: header cells (in the rows and columns shown first,
// after any drag) teal with white text, the others white with black text, the current cell
// of the focused grid silver with black text (never the desktop's selection colour); the
// text at the cell's top left; the grid lines, `lineWidth` pixels, at the right and bottom of
// each cell.
class GridCellPainter : public QStyledItemDelegate
{
public:
    using HeaderTest = std::function<bool(int visualRow, int visualColumn)>;
    GridCellPainter(QTableWidget *grid, HeaderTest header, std::function<int()> lineWidth)
        : QStyledItemDelegate(grid), m_grid(grid), m_header(std::move(header)), m_lineWidth(std::move(lineWidth))
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The test gets visual indices, so a row dragged to the top takes the header colour. When
        // no test is given (the list grid passes an empty one), no cell is a header.
        const bool header = m_header && m_header(m_grid->verticalHeader()->visualIndex(index.row()),
                                                 m_grid->horizontalHeader()->visualIndex(index.column()));
        QColor back = header ? QColor(0x00, 0x80, 0x80) : QColor(Qt::white);
        QColor fore = header ? QColor(Qt::white) : QColor(Qt::black);
        // The silver marks the current cell only while the grid has the focus; without the focus
        // the current cell paints like the others.
        if (m_grid->hasFocus() && m_grid->currentIndex() == index) {
            back = QColor(0xC0, 0xC0, 0xC0);
            fore = Qt::black;
        }
        const int line = m_lineWidth();
        painter->save();
        // The whole rect is filled grey first and the cell is drawn shrunk by the line width, so
        // the grey strip left at the right and bottom is the grid line. A 64x18 rect with a width
        // of 2 gives a 62x16 cell; a width of 0 leaves no line.
        painter->fillRect(option.rect, QColor(0x80, 0x80, 0x80));
        const QRect cell = option.rect.adjusted(0, 0, -line, -line);
        painter->fillRect(cell, back);
        painter->setPen(fore);
        // The text is inset 2 pixels from the left and 1 from the top of the cell.
        painter->drawText(cell.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, index.data().toString());
        painter->restore();
    }

private:
    // The grid painted; it is also this delegate's parent.
    QTableWidget *m_grid;
    HeaderTest m_header;
    // Called at each paint, so a change of the border spinner shows at the next repaint without a
    // new delegate.
    std::function<int()> m_lineWidth;
};

// OK is the default button, so Enter in a field runs onOk (through Guarded); Cancel rejects
// directly. The object names let the buttons be found by name.
QDialogButtonBox *okCancel(QDialog *d, const QString &ok, const char *okName, const char *cancelName,
                           const std::function<void()> &onOk)
{
    auto *box = new QDialogButtonBox(d);
    auto *b1 = box->addButton(ok, QDialogButtonBox::AcceptRole);
    b1->setObjectName(QString::fromLatin1(okName));
    b1->setDefault(true);
    // The "Storno" text uses the TfrmTable translation context for all three dialogs, so it has a
    // single translation.
    auto *b2 = box->addButton(QCoreApplication::translate("TfrmTable", "Storno"), QDialogButtonBox::RejectRole);
    b2->setObjectName(QString::fromLatin1(cancelName));
    QObject::connect(b1, &QPushButton::clicked, d, Guarded(onOk));
    QObject::connect(b2, &QPushButton::clicked, d, &QDialog::reject);
    return box;
}

} // namespace

// ------------------------------------------------------------------------------------------
TfrmTable::TfrmTable(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTable"));
    setWindowTitle(tr("Pomocník - nová tabulka"));
    auto *lay = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    lay->addWidget(PageControl1);

    PageControl1->addTab(buildDesignPage(), tr("Návrh"));
    PageControl1->addTab(buildTablePage(), tr("Tabulka"));

    lay->addWidget(okCancel(this, tr("OK"), "OKButton", "CancelButton", [this] { accept(); }));
    // The dialog opens on the design page whichever page was added last.
    PageControl1->setCurrentIndex(0);
}

// Page "Návrh": the caption, the border, the counts of rows and columns and the grid that
// shows the table's layout.
QWidget *TfrmTable::buildDesignPage()
{
    auto *design = new QWidget;
    auto *dl = new QVBoxLayout(design);
    auto *grp = new QGroupBox(tr("Návrh tabulky"), design);
    dl->addWidget(grp);
    auto *gl = new QGridLayout(grp);
    auto *form = new QFormLayout;
    edtTitulek = new QLineEdit(grp);
    edtTitulek->setObjectName(QStringLiteral("edtTitulek"));
    edtRamecek = new QSpinBox(grp);
    edtRamecek->setObjectName(QStringLiteral("edtRamecek"));
    edtRamecek->setRange(0, 100);
    form->addRow(tr("Titulek:"), edtTitulek);
    form->addRow(tr("Rámeček:"), edtRamecek);
    gl->addLayout(form, 0, 0, 1, 4);

    // Creates a named spinner in the group box with its range and first value.
    auto spin = [grp](const char *name, int lo, int hi, int value) {
        auto *s = new QSpinBox(grp);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(lo, hi);
        s->setValue(value);
        return s;
    };
    // The spinners show the counts themselves (1 header row, 4 body rows, 1 header column
    // and 3 body columns at first).
    HeadRowsUpDown = spin("HeadRowsUpDown", 0, 100, 1);
    RowsUpDown = spin("RowsUpDown", 1, 100, 4);
    HeadColsUpDown = spin("HeadColsUpDown", 0, 100, 1);
    ColsUpDown = spin("ColsUpDown", 1, 100, 3);
    gl->addWidget(new QLabel(tr("Řádky hlavičky"), grp), 1, 0);
    gl->addWidget(HeadRowsUpDown, 1, 1);
    gl->addWidget(new QLabel(tr("Řádky"), grp), 1, 2);
    gl->addWidget(RowsUpDown, 1, 3);
    gl->addWidget(new QLabel(tr("Sloupce hlavičky"), grp), 2, 0);
    gl->addWidget(HeadColsUpDown, 2, 1);
    gl->addWidget(new QLabel(tr("Sloupce"), grp), 2, 2);
    gl->addWidget(ColsUpDown, 2, 3);
    // The grid starts with 3 rows and 3 columns; the spinners' counts reach it at the first change
    // of any count spinner, through RowsUpDownClick.
    TableStringGrid = makeGrid(grp, 3, 3, 14, true);
    TableStringGrid->setObjectName(QStringLiteral("TableStringGrid"));
    TableStringGrid->setShowGrid(false); // the painter draws the lines in their width
    // The lambdas read IsHeaderCell and GridLineWidth at paint time, so the painter always shows
    // the current header counts and border width.
    TableStringGrid->setItemDelegate(new GridCellPainter(
        TableStringGrid, [this](int row, int column) { return IsHeaderCell(row, column); }, [this] { return GridLineWidth; }));
    // The base sizes are saved before any border growth, so UpDown1Click adds the line width to
    // the base rather than to an earlier total: base 18 with border 3 gives 21, and a later border
    // of 1 gives 19, not 22.
    m_rowHeight = TableStringGrid->verticalHeader()->defaultSectionSize();
    m_columnWidth = TableStringGrid->horizontalHeader()->defaultSectionSize();
    // A moved row or column changes which cells are header cells, so the grid repaints on each
    // move.
    for (QHeaderView *h : {TableStringGrid->verticalHeader(), TableStringGrid->horizontalHeader()})
        connect(h, &QHeaderView::sectionMoved, TableStringGrid->viewport(), qOverload<>(&QWidget::update));
    connect(edtRamecek, &QSpinBox::valueChanged, this, Guarded(this, &TfrmTable::UpDown1Click));
    gl->addWidget(TableStringGrid, 3, 0, 1, 4);
    // All four count spinners lead to RowsUpDownClick, which recomputes both dimensions.
    for (QSpinBox *s : {HeadRowsUpDown, RowsUpDown, HeadColsUpDown, ColsUpDown})
        connect(s, &QSpinBox::valueChanged, this, Guarded(this, &TfrmTable::RowsUpDownClick));
    return design;
}

// Page "Tabulka": the table's alignment, spacing, width, colours and background picture.
QWidget *TfrmTable::buildTablePage()
{
    auto *props = new QWidget;
    auto *pl = new QVBoxLayout(props);
    auto *pg = new QGroupBox(tr("Vlastnosti"), props);
    pl->addWidget(pg);
    auto *pf = new QFormLayout(pg);
    cmbAlign = new QComboBox(pg);
    cmbAlign->setObjectName(QStringLiteral("cmbAlign"));
    cmbAlign->setEditable(true);
    cmbAlign->addItems({QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT")});
    // The align box starts with no item chosen and an empty text, so Params gives an empty
    // alignment unless the user picks or types one.
    cmbAlign->setCurrentIndex(-1);
    cmbAlign->setEditText(QString());
    pf->addRow(tr("Zarovnání:"), cmbAlign);
    edtcellspac = new QLineEdit(pg);
    edtcellspac->setObjectName(QStringLiteral("edtcellspac"));
    pf->addRow(tr("Cell spacing:"), edtcellspac);
    edtcellpad = new QLineEdit(pg);
    edtcellpad->setObjectName(QStringLiteral("edtcellpad"));
    pf->addRow(tr("Cell padding:"), edtcellpad);
    edtWidth = new QLineEdit(pg);
    edtWidth->setObjectName(QStringLiteral("edtWidth"));
    pf->addRow(tr("Šířka:"), edtWidth);
    // The second row is the border's color; the "Rámeček:" of the layout page is its width, so
    // the two have their own translations.
    const QString colourLabels[4] = {tr("Barva pozadí:"), tr("Rámeček:", "border color"), tr("Tmavý rámeček:"),
                                     tr("Světlý rámeček:")};
    // Index i gives ColorGrid(i+2) and Panel(i+2); Params reads Panel[0] as the background,
    // Panel[1] as the border colour, Panel[2] as the dark border and Panel[3] as the light border.
    for (int i = 0; i < 4; ++i) {
        auto *row = new QHBoxLayout;
        ColorGrid[i] = new TColorGrid(pg);
        ColorGrid[i]->setObjectName(QStringLiteral("ColorGrid%1").arg(i + 2));
        Panel[i] = new TColorPanel(pg);
        Panel[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 2));
        row->addWidget(ColorGrid[i]);
        row->addWidget(Panel[i]);
        pf->addRow(colourLabels[i], row);
        TColorGrid *g = ColorGrid[i];
        TColorPanel *p = Panel[i];
        // A click on the grid copies its foreground colour into the panel. A click on the panel
        // opens the picker with the panel's colour, and the panel changes only when the picker
        // reports a choice.
        connect(g, &TColorGrid::Click, this, Guarded([g, p] { p->SetColor(g->ForegroundColor()); }));
        connect(p, &TColorPanel::Click, this, Guarded([this, p] {
            TColor chosen = p->Color();
            if (ColorPick::pick(this, p->Color(), chosen))
                p->SetColor(chosen);
        }));
    }
    edtFileName = new TFilenameEdit(true, pg);
    edtFileName->setObjectName(QStringLiteral("edtFileName"));
    edtFileName->Filter = tr("GIF a JPG soubory (*.gif *.jpg)");
    pf->addRow(tr("Obrázek pozadí:"), edtFileName);
    return props;
}

void TfrmTable::RowsUpDownClick()
{
    // The header counts are stored first because IsHeaderCell reads them while painting.
    FHeadRows = HeadRowsUpDown->value();
    FHeadCols = HeadColsUpDown->value();
    // The grid keeps at least one row (and the body spinners at least one column).
    TableStringGrid->setRowCount(qMax(1, FHeadRows + RowsUpDown->value()));
    TableStringGrid->setColumnCount(qMax(1, FHeadCols + ColsUpDown->value()));
    TableStringGrid->viewport()->update();
}

bool TfrmTable::IsHeaderCell(int row, int column) const
{
    // With one header row and one header column, cells (0,2) and (1,0) are headers and (1,1) is
    // body; row and column are visual positions.
    return row < FHeadRows || column < FHeadCols;
}

void TfrmTable::UpDown1Click()
{
    // The lines lie between the cells, so each row and column grows by their width.
    GridLineWidth = edtRamecek->value();
    QHeaderView *rows = TableStringGrid->verticalHeader();
    QHeaderView *cols = TableStringGrid->horizontalHeader();
    // The default size covers rows and columns added later; the loops resize the ones that already
    // exist.
    rows->setMinimumSectionSize(m_rowHeight + GridLineWidth);
    rows->setDefaultSectionSize(m_rowHeight + GridLineWidth);
    cols->setDefaultSectionSize(m_columnWidth + GridLineWidth);
    for (int r = 0; r < TableStringGrid->rowCount(); ++r)
        TableStringGrid->setRowHeight(r, m_rowHeight + GridLineWidth);
    for (int c = 0; c < TableStringGrid->columnCount(); ++c)
        TableStringGrid->setColumnWidth(c, m_columnWidth + GridLineWidth);
    TableStringGrid->viewport()->update();
}

WizardMarkup::TableParams TfrmTable::Params(const QString &upperTags, const QString &hexColors,
                                            const QString &indent) const
{
    WizardMarkup::TableParams p;
    p.upperTags = upperTags;
    p.hexColors = hexColors;
    p.indent = indent;
    // The border spinner's value goes out as text, for example "2".
    p.border = QString::number(edtRamecek->value());
    p.caption = edtTitulek->text();
    p.align = cmbAlign->currentText();
    p.cellSpacing = edtcellspac->text();
    p.cellPadding = edtcellpad->text();
    p.width = edtWidth->text();
    p.background = Panel[0]->Color();
    p.borderColor = Panel[1]->Color();
    p.borderDark = Panel[2]->Color();
    p.borderLight = Panel[3]->Color();
    p.backgroundPicture = edtFileName->text();
    // The cells come in the order shown, and the header counts are those of the last spinner
    // change, so dragged rows and the header colouring agree with the output.
    p.cells = gridTexts(TableStringGrid);
    p.headerRows = FHeadRows;
    p.headerCols = FHeadCols;
    return p;
}

// ------------------------------------------------------------------------------------------
TfrmSELECT::TfrmSELECT(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSELECT"));
    setWindowTitle(tr("Editor značek - SELECT"));
    auto *lay = new QVBoxLayout(this);
    auto *grp = new QGroupBox(this);
    lay->addWidget(grp);
    auto *f = new QFormLayout(grp);
    edtNAME = new QLineEdit(grp);
    edtNAME->setObjectName(QStringLiteral("edtNAME"));
    f->addRow(tr("Název pole:"), edtNAME);
    edtSIZE = new QLineEdit(grp);
    edtSIZE->setObjectName(QStringLiteral("edtSIZE"));
    f->addRow(tr("Počet zobr. položek:"), edtSIZE);
    chkMULTI = new QCheckBox(tr("Vícenásobný výběr"), grp);
    chkMULTI->setObjectName(QStringLiteral("chkMULTI"));
    f->addRow(chkMULTI);
    auto *row = new QHBoxLayout;
    // The field starts as four blanks and "0", the spinner's 0 written right-aligned in five
    // places.
    edtOPTION = new QLineEdit(QStringLiteral("    0"), grp);
    edtOPTION->setObjectName(QStringLiteral("edtOPTION"));
    edtOPTION->setMaxLength(5);
    edtOPTION->setAlignment(Qt::AlignRight);
    UpDown1 = new QSpinBox(grp);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setRange(0, 100);
    row->addWidget(edtOPTION);
    row->addWidget(UpDown1);
    f->addRow(tr("Počet generovaných OPTION:"), row);
    // Up to five digits, as the mask allows (the blanks it pads with too).
    edtOPTION->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(" *[0-9]{0,5}")), edtOPTION));
    // The spinner writes its position right-aligned in five places, as the mask shows it; a
    // number typed into the field becomes the spinner's position, so its arrows go on from it.
    connect(UpDown1, &QSpinBox::valueChanged, this,
            Guarded([this](int v) { edtOPTION->setText(QString::number(v).rightJustified(5, u' ')); }));
    connect(edtOPTION, &QLineEdit::textEdited, this, Guarded([this](const QString &text) {
        bool ok = false;
        // Blanks are trimmed before parsing; text that does not parse, such as blanks only, leaves
        // the spinner unchanged.
        const int typed = text.trimmed().toInt(&ok);
        if (!ok)
            return;
        // The spinner's signals are blocked so that setting its value does not rewrite the field
        // while the user types in it.
        const QSignalBlocker block(UpDown1);
        UpDown1->setValue(typed);
    }));
    lay->addWidget(okCancel(this, tr("O&K"), "Button1", "Button2", [this] { accept(); }));
}

WizardMarkup::SelectParams TfrmSELECT::Params(const QString &upperTags) const
{
    WizardMarkup::SelectParams p;
    p.upperTags = upperTags;
    p.name = edtNAME->text();
    p.size = edtSIZE->text();
    p.multiple = chkMULTI->isChecked();
    // The option count is the field's text as shown, leading blanks included, for example "   12".
    p.optionCount = edtOPTION->text();
    return p;
}

// ------------------------------------------------------------------------------------------
TfrmSeznam::TfrmSeznam(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSeznam"));
    setWindowTitle(tr("Pomocník - nový seznam"));
    auto *lay = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    edtRADKY = new QSpinBox(this);
    edtRADKY->setObjectName(QStringLiteral("edtRADKY"));
    // The spinner allows 0 to 100 rows and starts at 1.
    edtRADKY->setRange(0, 100);
    edtRADKY->setValue(1);
    f->addRow(tr("Řá&dky:"), edtRADKY);
    lay->addLayout(f);
    auto *styl = new QGroupBox(tr("Styl"), this);
    styl->setObjectName(QStringLiteral("rdStyl"));
    auto *sl = new QVBoxLayout(styl);
    rdCislovany = new QRadioButton(tr("čí&slovaný"), styl);
    rdNecislovany = new QRadioButton(tr("&nečíslovaný"), styl);
    rdCislovany->setChecked(true);
    sl->addWidget(rdCislovany);
    sl->addWidget(rdNecislovany);
    lay->addWidget(styl);
    auto *grp = new QGroupBox(tr("&Seznam"), this);
    auto *gl = new QVBoxLayout(grp);
    ListGrid = makeGrid(grp, 1, 1, 20, false);
    ListGrid->setObjectName(QStringLiteral("ListGrid"));
    ListGrid->setColumnWidth(0, 180);
    ListGrid->horizontalHeader()->setStretchLastSection(true);
    ListGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ListGrid->setShowGrid(false); // the painter draws the lines
    ListGrid->setItemDelegate(new GridCellPainter(ListGrid, {}, [] { return 1; }));
    gl->addWidget(ListGrid);
    lay->addWidget(grp);
    // The grid follows the spinner but keeps at least one row, so a count of 0 still shows one
    // row.
    connect(edtRADKY, &QSpinBox::valueChanged, this, Guarded([this](int v) { ListGrid->setRowCount(qMax(1, v)); }));
    lay->addWidget(okCancel(this, tr("O&K"), "btnOK", "btnStorno", [this] { accept(); }));
}

WizardMarkup::ListParams TfrmSeznam::Params(const QString &upperTags) const
{
    WizardMarkup::ListParams p;
    p.upperTags = upperTags;
    p.ordered = rdCislovany->isChecked();
    // Each row gives the text of its first column, in the order shown; an empty cell gives an
    // empty item.
    for (const QStringList &row : gridTexts(ListGrid))
        p.items << row.value(0);
    return p;
}
