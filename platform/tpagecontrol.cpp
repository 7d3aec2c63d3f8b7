#include "tpagecontrol.h"

#include <QScopedValueRollback>
#include <QTabBar>
#include <QVBoxLayout>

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
}

QWidget *TTabSheet::Control() const
{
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
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (!m_quiet && index >= 0)
            emit Change();
    });
    tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabBar(), &QWidget::customContextMenuRequested, this, &TPageControl::showTabMenu);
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
    // Qt's tab bar has a single row: tabs that do not fit scroll in either mode.
    m_multiLine = multiLine;
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
}

void TPageControl::refreshTab(TTabSheet *sheet)
{
    const int i = indexOf(sheet);
    if (i < 0)
        return;
    setTabText(i, sheet->Caption());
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
