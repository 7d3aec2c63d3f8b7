#include "tpagecontrol.h"

#include "guarded.h"

#include <QScopedValueRollback>
#include <QPaintEvent>
#include <QScreen>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QVBoxLayout>

#include <utility>

// Qt's tab bar has no public way to place its tabs: the rows are written into its own tab
// rectangles, which its hit tests, hover, painting and tabRect() all read.
#include <private/qtabbar_p.h>

namespace {

// A tab bar that, in several-lines mode, wraps the tabs that do not fit into further rows
// instead of scrolling them. Qt lays the tabs out in one row first (their sizes stay Qt's);
// this bar then moves them row by row, top to bottom in tab order, without reordering the
// rows when the current tab changes, so a tab stays where the user saw it.
class TMultiRowTabBar : public QTabBar
{
public:
    explicit TMultiRowTabBar(QWidget *parent) : QTabBar(parent) {}

    bool multiRow() const { return m_multiRow; }
    void setMultiRow(bool on)
    {
        m_multiRow = on;
        // Changing the scroll-button setting lays the tabs out again.
        setUsesScrollButtons(!on);
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        const QSize oneRow = QTabBar::sizeHint();
        if (!wraps())
            return oneRow;
        const int width = availableWidth();
        const int rows = width > 0 ? int(rowStarts(width).size()) : 1;
        if (rows < 2)
            return oneRow;
        return QSize(width, rows * rowHeight());
    }

    QSize minimumSizeHint() const override
    {
        if (!wraps())
            return QTabBar::minimumSizeHint();
        // As narrow as the widest tab; as high as the rows need at the width there is.
        int widest = 0;
        for (int i = 0; i < count(); ++i)
            if (isTabVisible(i))
                widest = qMax(widest, tabSizeHint(i).width());
        return QSize(widest, sizeHint().height());
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (!wraps() || currentRowStarts().size() < 2) {
            QTabBar::paintEvent(event);
            return;
        }
        // Styles draw a tab as if it stood in the bar's only row (a tab at the bottom is
        // mirrored within that row's height, the current tab reaches beyond it): each tab is
        // drawn there, moved to its row and clipped to it, as the bar's edges clip one row.
        // The current tab comes last, over its neighbours, as in one row.
        QStylePainter painter(this);
        const auto draw = [&](int i) {
            QStyleOptionTab tab;
            initStyleOption(&tab, i);
            if (!tab.rect.intersects(event->rect()))
                return;
            const int top = tab.rect.top();
            tab.rect.moveTop(0);
            painter.save();
            painter.translate(0, top);
            painter.setClipRect(QRect(0, 0, width(), tab.rect.height()));
            painter.drawControl(QStyle::CE_TabBarTab, tab);
            painter.restore();
        };
        for (int i = 0; i < count(); ++i)
            if (i != currentIndex() && isTabVisible(i))
                draw(i);
        if (currentIndex() >= 0 && isTabVisible(currentIndex()))
            draw(currentIndex());
    }

    void tabLayoutChange() override
    {
        if (wraps())
            placeRows();
        QTabBar::tabLayoutChange();
    }

    void initStyleOption(QStyleOptionTab *option, int tabIndex) const override
    {
        QTabBar::initStyleOption(option, tabIndex);
        if (!wraps())
            return;
        // The style draws each row's first and last tab as the ends of a row.
        const QList<int> starts = currentRowStarts();
        if (starts.size() < 2)
            return;
        int row = 0;
        while (row + 1 < starts.size() && starts.at(row + 1) <= tabIndex)
            ++row;
        const int first = starts.at(row);
        const int last = (row + 1 < starts.size() ? starts.at(row + 1) : count()) - 1;
        int firstShown = first;
        while (firstShown < last && !isTabVisible(firstShown))
            ++firstShown;
        int lastShown = last;
        while (lastShown > first && !isTabVisible(lastShown))
            --lastShown;
        if (firstShown == lastShown)
            option->position = QStyleOptionTab::OnlyOneTab;
        else if (tabIndex == firstShown)
            option->position = QStyleOptionTab::Beginning;
        else if (tabIndex == lastShown)
            option->position = QStyleOptionTab::End;
        else
            option->position = QStyleOptionTab::Middle;
        if (tabIndex == firstShown && option->selectedPosition == QStyleOptionTab::PreviousIsSelected)
            option->selectedPosition = QStyleOptionTab::NotAdjacent;
        if (tabIndex == lastShown && option->selectedPosition == QStyleOptionTab::NextIsSelected)
            option->selectedPosition = QStyleOptionTab::NotAdjacent;
    }

private:
    bool wraps() const
    {
        return m_multiRow && (shape() == QTabBar::RoundedNorth || shape() == QTabBar::RoundedSouth
                              || shape() == QTabBar::TriangularNorth || shape() == QTabBar::TriangularSouth);
    }

    QTabBarPrivate *d() const { return static_cast<QTabBarPrivate *>(qt_widget_private(const_cast<TMultiRowTabBar *>(this))); }

    // The width the page control gives its tab row (its own width less the corner widgets).
    int availableWidth() const
    {
        const auto *pages = qobject_cast<const QTabWidget *>(parentWidget());
        if (!pages)
            return width();
        int w = pages->width();
        for (Qt::Corner c : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
            const QWidget *corner = pages->cornerWidget(c);
            if (corner && corner->isVisibleTo(pages))
                w -= corner->sizeHint().width();
        }
        return w;
    }

    int rowHeight() const
    {
        int h = 0;
        for (int i = 0; i < count(); ++i)
            if (isTabVisible(i))
                h = qMax(h, tabSizeHint(i).height());
        return h;
    }

    // The first tab of each row when the tabs are wrapped at the given width.
    QList<int> rowStarts(int width) const
    {
        QList<int> starts{0};
        int x = 0;
        for (int i = 0; i < count(); ++i) {
            if (!isTabVisible(i))
                continue;
            const int w = qMin(tabSizeHint(i).width(), width);
            if (x > 0 && x + w > width) {
                starts << i;
                x = 0;
            }
            x += w;
        }
        return starts;
    }

    // The rows as the tabs are placed now (read from their rectangles).
    QList<int> currentRowStarts() const
    {
        QList<int> starts{0};
        int y = -1;
        for (int i = 0; i < count(); ++i) {
            if (!isTabVisible(i))
                continue;
            const int top = d()->tabList.at(i)->rect.top();
            if (y >= 0 && top != y)
                starts << i;
            y = top;
        }
        return starts;
    }

    // Qt has laid the tabs out in one row, squeezed when they do not fit; when their full
    // widths overflow the bar, they are placed again in rows at those widths.
    void placeRows()
    {
        QTabBarPrivate *p = d();
        const int width = this->width();
        if (width <= 0 || rowStarts(width).size() < 2)
            return;
        const int height = rowHeight();
        int x = 0;
        int y = 0;
        for (int i = 0; i < p->tabList.size(); ++i) {
            QTabBarPrivate::Tab *tab = p->tabList.at(i);
            if (!tab->visible)
                continue;
            const int w = qMin(tabSizeHint(i).width(), width);
            if (x > 0 && x + w > width) {
                x = 0;
                y += height;
            }
            tab->rect = QRect(x, y, w, height);
            x += w;
        }
        p->scrollOffset = 0;
        // The rows may need another height than the page control gave the bar.
        if (y + height != this->height())
            updateGeometry();
    }

    bool m_multiRow = false;
};

} // namespace

TTabSheet::TTabSheet(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

TTabSheet::~TTabSheet()
{
    if (m_pageControl)
        m_pageControl->RemovePage(this);
}

void TTabSheet::SetCaption(const QString &caption)
{
    m_caption = caption;
    if (m_pageControl)
        m_pageControl->refreshTab(this);
}

void TTabSheet::SetHint(const QString &hint)
{
    m_hint = hint;
    if (m_pageControl)
        m_pageControl->refreshTab(this);
}

void TTabSheet::SetImageIndex(int index)
{
    m_imageIndex = index;
    if (m_pageControl)
        m_pageControl->refreshTab(this);
}

void TTabSheet::SetControl(QWidget *control)
{
    control->setParent(this);
    layout()->addWidget(control);
    // Shown now, not at the layout's deferred show: a control that takes the focus right after
    // (an editor just opened) must be visible when its window is activated, or the window
    // gives the focus to its first focusable widget instead.
    control->show();
}

void TTabSheet::SetControlFactory(std::function<QWidget *()> make)
{
    m_makeControl = std::move(make);
    if (m_makeControl && isVisible())
        makeControl();
}

void TTabSheet::showEvent(QShowEvent *e)
{
    if (m_makeControl)
        makeControl();
    QWidget::showEvent(e);
}

void TTabSheet::makeControl()
{
    // Taken first: making the control may ask for it again.
    const std::function<QWidget *()> make = std::exchange(m_makeControl, nullptr);
    if (QWidget *control = make())
        SetControl(control);
}

QWidget *TTabSheet::Control() const
{
    // Asking for the control is reading, for the caller, whether it was made yet or not.
    if (m_makeControl)
        const_cast<TTabSheet *>(this)->makeControl();
    for (int i = 0; i < layout()->count(); ++i)
        if (QWidget *w = layout()->itemAt(i)->widget())
            return w;
    return nullptr;
}

int TTabSheet::PageIndex() const
{
    return m_pageControl ? m_pageControl->indexOf(const_cast<TTabSheet *>(this)) : -1;
}

TPageControl::TPageControl(QWidget *parent) : QTabWidget(parent)
{
    setTabBar(new TMultiRowTabBar(this));
    connect(this, &QTabWidget::currentChanged, this, Guarded([this](int index) {
        if (!m_quiet && index >= 0)
            emit Change();
    }));
    tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabBar(), &QWidget::customContextMenuRequested, this, Guarded(this, &TPageControl::showTabMenu));
}

TPageControl::~TPageControl()
{
    // The sheets die with the widget below; they must not reach back into it.
    for (int i = 0; i < count(); ++i)
        if (TTabSheet *s = Pages(i))
            s->m_pageControl = nullptr;
}

TTabSheet *TPageControl::Pages(int index) const
{
    return qobject_cast<TTabSheet *>(widget(index));
}

void TPageControl::AddPage(TTabSheet *sheet)
{
    QScopedValueRollback quiet(m_quiet, true);
    sheet->m_pageControl = this;
    addTab(sheet, sheet->Caption());
    refreshTab(sheet);
}

void TPageControl::RemovePage(TTabSheet *sheet)
{
    QScopedValueRollback quiet(m_quiet, true);
    const int i = indexOf(sheet);
    if (i >= 0)
        removeTab(i);
    sheet->m_pageControl = nullptr;
}

TTabSheet *TPageControl::ActivePage() const
{
    return qobject_cast<TTabSheet *>(currentWidget());
}

void TPageControl::SetActivePage(TTabSheet *sheet)
{
    QScopedValueRollback quiet(m_quiet, true);
    if (indexOf(sheet) >= 0)
        setCurrentWidget(sheet);
}

void TPageControl::SetActivePageIndex(int index)
{
    QScopedValueRollback quiet(m_quiet, true);
    if (index >= 0 && index < count())
        setCurrentIndex(index);
}

void TPageControl::SelectNextPage(bool goForward)
{
    const int n = count();
    if (n == 0)
        return;
    const int cur = currentIndex() < 0 ? (goForward ? n - 1 : 0) : currentIndex();
    const int next = goForward ? (cur + 1) % n : (cur - 1 + n) % n;
    {
        QScopedValueRollback quiet(m_quiet, true);
        setCurrentIndex(next);
    }
    emit Change();
}

void TPageControl::SetImages(const QList<QIcon> &images)
{
    m_images = images;
    for (int i = 0; i < count(); ++i)
        if (TTabSheet *s = Pages(i))
            refreshTab(s);
}

void TPageControl::SetTabPosition(TTabPosition position)
{
    setTabPosition(position == tpBottom ? QTabWidget::South : QTabWidget::North);
}

void TPageControl::SetMultiLine(bool multiLine)
{
    // Several lines: the tabs that do not fit wrap into further rows, all visible. One line:
    // they scroll with the arrows. Captions are not shortened to fit in either mode (only a
    // very long one is, see refreshTab).
    m_multiLine = multiLine;
    setElideMode(Qt::ElideNone);
    static_cast<TMultiRowTabBar *>(tabBar())->setMultiRow(multiLine);
}

void TPageControl::refreshTab(TTabSheet *sheet)
{
    const int i = indexOf(sheet);
    if (i < 0)
        return;
    // A long caption (a file name may have 255 bytes) is shortened in the middle: the tab bar
    // is at least as wide as its widest tab, and with it the window, which must stay on the
    // screen. The whole caption, or the path the sheet keeps, is then the tab's tip.
    const QFontMetrics metrics(tabBar()->font());
    const QScreen *shown = screen();
    const int widest = std::min(metrics.averageCharWidth() * 40, shown ? shown->availableGeometry().width() / 4 : 320);
    const QString caption = metrics.elidedText(sheet->Caption(), Qt::ElideMiddle, widest);
    setTabText(i, caption);
    setTabToolTip(i, caption == sheet->Caption() ? QString() : (sheet->Hint().isEmpty() ? sheet->Caption() : sheet->Hint()));
    const int img = sheet->ImageIndex();
    setTabIcon(i, img >= 0 && img < m_images.size() ? m_images.at(img) : QIcon());
}

void TPageControl::showTabMenu(const QPoint &pos)
{
    const int i = tabBar()->tabAt(pos);
    TTabSheet *s = Pages(i);
    if (s && s->PopupMenu())
        s->PopupMenu()->popup(tabBar()->mapToGlobal(pos));
}
