#pragma once

#include <QIcon>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

class TPageControl;

// One page of a page control. Its first child widget is its control (a document tab holds
// its editor there). Deleting a sheet removes its tab quietly (no Change).
class TTabSheet : public QWidget
{
    Q_OBJECT
public:
    explicit TTabSheet(QWidget *parent = nullptr);
    ~TTabSheet() override;

    // The caption as set; the tab may show it shortened in the middle when it is very long.
    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    // Kept with the sheet (the document tabs keep the path here); shown as the tab's tip only
    // when the caption is too long to be shown whole.
    QString Hint() const { return m_hint; }
    void SetHint(const QString &hint);
    // Image of the page control's image list shown on the tab; -1 shows none.
    int ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index);
    QMenu *PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(QMenu *menu) { m_popupMenu = menu; }

    // Places a control on the sheet, filling it.
    void SetControl(QWidget *control);
    // The first control on the sheet, or nullptr; a control still to be made (below) is made
    // first.
    QWidget *Control() const;
    // The sheet's control is made by `make` when the sheet is first shown or its control is
    // first asked for: a page the first screen does not show costs nothing at start.
    void SetControlFactory(std::function<QWidget *()> make);

    TPageControl *PageControl() const { return m_pageControl; }
    int PageIndex() const;

protected:
    void showEvent(QShowEvent *e) override;

private:
    friend class TPageControl;
    void makeControl();
    std::function<QWidget *()> m_makeControl;
    QString m_caption;
    QString m_hint;
    int m_imageIndex = -1;
    QPointer<QMenu> m_popupMenu;
    QPointer<TPageControl> m_pageControl;
};

// A page control whose Change event fires only when the user picks a tab or the program
// steps through the tabs with SelectNextPage, as the forms expect; adding, removing and
// activating pages from the program fire nothing.
class TPageControl : public QTabWidget
{
    Q_OBJECT
public:
    enum TTabPosition { tpTop, tpBottom };

    explicit TPageControl(QWidget *parent = nullptr);
    ~TPageControl() override;

    int PageCount() const { return count(); }
    TTabSheet *Pages(int index) const;
    // Appends a page as the last tab (it does not become active).
    void AddPage(TTabSheet *sheet);
    void RemovePage(TTabSheet *sheet);
    TTabSheet *ActivePage() const;
    void SetActivePage(TTabSheet *sheet);
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int index);
    // The next (or previous) page with wrap-around; fires Change.
    void SelectNextPage(bool goForward);

    QList<QIcon> Images() const { return m_images; }
    void SetImages(const QList<QIcon> &images);
    bool TabsVisible() const { return tabBar()->isVisible(); }
    void SetTabsVisible(bool visible) { tabBar()->setVisible(visible); }
    TTabPosition TabPosition() const { return tabPosition() == QTabWidget::South ? tpBottom : tpTop; }
    void SetTabPosition(TTabPosition position);
    // Several lines: tabs that do not fit in one row wrap into further rows; otherwise one
    // row that scrolls with arrow buttons.
    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool multiLine);

signals:
    void Change();

private:
    friend class TTabSheet;
    void refreshTab(TTabSheet *sheet);
    void showTabMenu(const QPoint &pos);

    QList<QIcon> m_images;
    bool m_quiet = false;
    bool m_multiLine = false;
};
