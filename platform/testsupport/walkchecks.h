#pragma once

// A walk through a program's menus, pop-up menus and dialogs as a user meets them: each menu
// opened (its opening handlers run) and every item that opens a window ("...") chosen; each
// window that shows is looked at page by page (the "..." buttons of a dialog opening the
// windows they show in turn), then closed, and it must close. It reports access keys used
// twice in one menu or on one dialog page, texts that their controls cut (labels, check boxes,
// buttons, group titles, list and combo box entries at the window's default size), page tabs
// the tab row cannot show at once and, with czechLeft() set (an English walk), program texts
// that hold a Czech letter and menu items and push buttons not in title case.
// Header-only; any widget test may include it.

#include "languagechecks.h"
#include "tspeedbar.h"
#include "tzqdialogs.h"
#include "uichecks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWindow>
#include <QtTest>

#include <functional>

namespace WalkChecks {

using LanguageChecks::accessKey;

inline bool shown(const QWidget *w, const QWidget *root)
{
    return w->isVisibleTo(root) && w->window() == root;
}

// Access keys that two visible controls of the window share right now: its labels, buttons,
// check boxes, radio buttons, group boxes and tabs.
inline QStringList repeatedKeysOnPage(QWidget *root, const QString &where)
{
    QStringList repeated;
    QHash<QChar, QString> seen;
    auto take = [&](const QString &text) {
        const QChar key = accessKey(text);
        if (key.isNull())
            return;
        if (seen.contains(key))
            repeated << where + QStringLiteral(": ") + seen.value(key) + QStringLiteral(" / ") + text;
        else
            seen.insert(key, text);
    };
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!shown(w, root))
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            take(l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            take(b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            take(g->title());
        else if (auto *t = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i))
                    take(t->tabText(i));
    }
    return repeated;
}

// The width a button needs to show its caption whole, and a push button's caption clear of its
// frame (a caption that touches the border reads as cut). A push button's style may ask for
// more (a usual minimum width); a narrower one that still shows its text so cuts nothing.
inline int captionWidth(const QAbstractButton *b)
{
    if (qobject_cast<const QCheckBox *>(b) || qobject_cast<const QRadioButton *>(b))
        return b->minimumSizeHint().width();
    QString text = b->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QChar(1), QLatin1Char('&'));
    int need = b->fontMetrics().horizontalAdvance(text);
    if (!b->icon().isNull())
        need += b->iconSize().width() + 4;
    // At least this much room between a push button's caption and its frame at each side.
    constexpr int captionMargin = 6;
    if (qobject_cast<const QPushButton *>(b))
        need += 2 * (b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b) + captionMargin);
    return need;
}

// Texts that their controls cut in the window as it is now.
inline QStringList cutTexts(QWidget *root, const QString &where)
{
    QStringList cut;
    for (const QString &c : UiChecks::cutLabels(root))
        cut << where + QStringLiteral(": ") + c;
    for (const QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        if (!shown(b, root) || b->text().isEmpty())
            continue;
        const int need = captionWidth(b);
        if (b->width() < need || b->height() < b->fontMetrics().height())
            cut << where + QStringLiteral(": button \"%1\" (%2 < %3 px)").arg(b->text()).arg(b->width()).arg(need);
    }
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!shown(w, root))
            continue;
        if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            // Every page's tab in sight: none behind the row's scroll arrows or past its end.
            QRect room = tabs->rect();
            for (const QToolButton *arrow : tabs->findChildren<QToolButton *>())
                if (arrow->isVisibleTo(tabs))
                    room.setRight(qMin(room.right(), arrow->geometry().left() - 1));
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && !room.contains(tabs->tabRect(i)))
                    cut << where + QStringLiteral(": page tab \"%1\" out of sight (tab row %2 px wide)")
                                       .arg(tabs->tabText(i))
                                       .arg(tabs->width());
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            QString title = g->title();
            title.remove(QLatin1Char('&'));
            // The frame's title sits inside its borders, with a margin at each side.
            if (!title.isEmpty() && g->fontMetrics().horizontalAdvance(title) + 16 > g->width())
                cut << where + QStringLiteral(": group \"%1\" (%2 px wide)").arg(title).arg(g->width());
        } else if (auto *list = qobject_cast<QListWidget *>(w)) {
            if (list->wordWrap())
                continue;
            const int room = list->viewport()->width();
            for (int i = 0; i < list->count(); ++i) {
                const QListWidgetItem *item = list->item(i);
                if (item->isHidden())
                    continue;
                const int icon = item->icon().isNull() ? 0 : list->iconSize().width() + 6;
                const int need = list->fontMetrics().horizontalAdvance(item->text()) + icon + 8;
                if (need > room)
                    cut << where + QStringLiteral(": list entry \"%1\" (%2 < %3 px)").arg(item->text()).arg(room).arg(need);
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // What the user types into an editable box, and font names, may be of any length.
            if (combo->isEditable() || qobject_cast<QFontComboBox *>(combo))
                continue;
            QStyleOptionComboBox opt;
            opt.initFrom(combo);
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                               QStyle::SC_ComboBoxEditField, combo);
            for (int i = 0; i < combo->count(); ++i) {
                const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
                const int need = combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + icon;
                if (need > field.width())
                    cut << where + QStringLiteral(": combo box entry \"%1\" (%2 < %3 px)")
                                       .arg(combo->itemText(i))
                                       .arg(field.width())
                                       .arg(need);
            }
        }
    }
    return cut;
}

// With a prefix set ("orvlumo-ENU") and ORVANE_SCREENSHOTS naming a folder, each page the
// walk looks at is saved there as <prefix>-<window>-<page>.png (scripts/screenshots.sh).
inline QString &screenshotPrefix()
{
    static QString prefix;
    return prefix;
}

inline void pageScreenshot(QWidget *window, int page)
{
    if (!screenshotPrefix().isEmpty())
        LanguageChecks::screenshot(window, screenshotPrefix() + QLatin1Char('-')
                                               + (window->objectName().isEmpty()
                                                      ? QString::fromLatin1(window->metaObject()->className())
                                                      : window->objectName())
                                               + QLatin1Char('-') + QString::number(page));
}

// Set for a walk under English: every window looked at, and its pages, must hold no Czech
// letter in a program text (LanguageChecks::czechTexts).
inline bool &czechLeft()
{
    static bool check = false;
    return check;
}

// The panels whose controls are built from the shipped data files (the per-tag dialog's
// fields from the tag files), as "<window name>/<panel name>": their texts stay Czech.
inline QStringList &dataPanels()
{
    static QStringList panels;
    return panels;
}

// The buttons that open a window without saying so with "...", as "<window name>/<button
// name>": the walk clicks them as it clicks the "..." buttons.
inline QStringList &windowButtons()
{
    static QStringList buttons;
    return buttons;
}

// Shows the tab pages that hold `w`, as the user's clicks on their tabs do.
inline void showPagesOf(QWidget *w)
{
    for (QWidget *c = w; c && c->parentWidget(); c = c->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(c->parentWidget()->parentWidget()); tabs && tabs->indexOf(c) >= 0) {
            const QRect tab = tabs->tabBar()->tabRect(tabs->indexOf(c));
            if (tabs->tabBar()->isVisible() && tab.isValid())
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tab.center());
            else
                tabs->setCurrentWidget(c);
        }
    QCoreApplication::processEvents();
}

// Menu items and push buttons not in title case (checked in an English walk).
inline QStringList notTitleCase(QWidget *root, const QString &where)
{
    QStringList found;
    if (!czechLeft())
        return found;
    for (const QPushButton *b : root->findChildren<QPushButton *>())
        if (shown(b, root) && !b->text().isEmpty() && !LanguageChecks::titleCase(b->text()))
            found << where + QStringLiteral(": button not in title case: ") + b->text();
    return found;
}

// The tool bars' buttons, on the bar or offered by its customization, not in title case
// (checked in an English walk).
inline QStringList toolBarNotTitleCase(QWidget *window)
{
    QStringList found;
    if (!czechLeft())
        return found;
    for (TSpeedBar *bar : window->findChildren<TSpeedBar *>())
        for (QAction *a : bar->AllItems())
            if (!LanguageChecks::titleCase(a->text()))
                found << QStringLiteral("tool bar: button not in title case: ") + a->text();
    return found;
}

// Every page of a window: each tab of each tab widget in turn, as a click on the tab shows it;
// a tab widget without its tab row shows its pages as the tree beside it chooses them (each
// item clicked), or else one after another. `onPage`, when given, runs on each page shown
// (its name is passed) and adds what it finds.
inline QStringList windowProblems(QWidget *window, const QString &name,
                                  const std::function<QStringList(const QString &)> &onPage = {})
{
    const QString where = name.isEmpty() ? window->windowTitle() : name;
    QStringList problems = repeatedKeysOnPage(window, where) + cutTexts(window, where) + notTitleCase(window, where);
    QList<QWidget *> fromData;
    for (const QString &panel : dataPanels())
        if (panel.section(QLatin1Char('/'), 0, 0) == window->objectName())
            if (auto *w = window->findChild<QWidget *>(panel.section(QLatin1Char('/'), 1)))
                fromData << w;
    if (czechLeft())
        for (const QString &text : LanguageChecks::czechTexts(window, fromData))
            problems << where + QStringLiteral(": Czech under English: ") + text;
    int shot = 0;
    pageScreenshot(window, shot++);
    if (onPage)
        problems << onPage(where);
    auto lookAtPage = [&](const QString &page) {
        problems << repeatedKeysOnPage(window, page) + cutTexts(window, page) + notTitleCase(window, page);
        pageScreenshot(window, shot++);
        if (onPage)
            problems << onPage(page);
    };
    // Pages without a tab row that a tree beside them chooses: each item clicked in turn.
    QSet<QTabWidget *> byTree;
    for (QTreeWidget *tree : window->findChildren<QTreeWidget *>()) {
        QList<QTabWidget *> chosen;
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
            if (shown(tabs, window) && !tabs->tabBar()->isVisible())
                chosen << tabs;
        if (!shown(tree, window) || chosen.isEmpty())
            continue;
        QTreeWidgetItem *start = tree->currentItem();
        for (QTreeWidgetItemIterator it(tree); *it && window->isVisible(); ++it) {
            if (*it == start)
                continue;
            tree->scrollToItem(*it);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
            QCoreApplication::processEvents();
            lookAtPage(where + QStringLiteral(" / ") + (*it)->text(0));
        }
        if (start && window->isVisible())
            tree->setCurrentItem(start);
        for (QTabWidget *tabs : chosen)
            byTree.insert(tabs);
    }
    for (QPointer<QTabWidget> tabs : window->findChildren<QTabWidget *>()) {
        if (!window->isVisible())
            break;
        if (!shown(tabs, window) || byTree.contains(tabs))
            continue;
        const int before = tabs->currentIndex();
        const bool tabRow = tabs->tabBar()->isVisible();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i) || i == before)
                continue;
            if (tabRow)
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
            else
                tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            lookAtPage(where + QStringLiteral(" / ")
                       + (tabs->tabText(i).isEmpty() ? QString::number(i) : tabs->tabText(i)));
            if (!tabs || !window->isVisible())
                break;
        }
        if (tabs)
            tabs->setCurrentIndex(before);
    }
    problems.removeDuplicates();
    return problems;
}

// The toolkit's own dialogs speak its own texts; they are closed, not looked at.
inline bool toolkitDialog(const QWidget *w)
{
    return qobject_cast<const QFileDialog *>(w) || qobject_cast<const QPrintDialog *>(w)
        || qobject_cast<const QPageSetupDialog *>(w) || qobject_cast<const QFontDialog *>(w)
        || qobject_cast<const QColorDialog *>(w) || qobject_cast<const QMessageBox *>(w)
        || qobject_cast<const QPrintPreviewDialog *>(w);
}

// Closes a window as its Cancel (Escape) or its close box does; false when it is still shown.
inline bool closeWindow(QWidget *w)
{
    QPointer<QWidget> guard = w;
    if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
    if (guard && guard->isVisible())
        guard->close();
    return QTest::qWaitFor([&guard] { return !guard || !guard->isVisible(); }, 5000);
}

inline QSet<QWidget *> openWindows()
{
    QSet<QWidget *> open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            open.insert(w);
    return open;
}

inline bool opensWindow(const QString &caption)
{
    QString text = caption;
    text.remove(QLatin1Char('&'));
    return text.endsWith(QStringLiteral("...")) || text.endsWith(QChar(0x2026));
}

inline QStringList windowsOpenedBy(const std::function<void()> &act, const QString &what, int depth = 0);

// Waits until a window just shown is on the screen as the user sees it: exposed, and at the
// size the window manager gave it. Under a window manager a new window may for a moment keep
// the size it was created with (below its minimum) until the manager's answer arrives; its
// controls are laid out in that size and look cut although the window never shows so.
inline void settle(QWidget *w)
{
    QPointer<QWidget> guard = w;
    if (QWindow *handle = w->windowHandle())
        (void)QTest::qWaitForWindowExposed(handle);
    (void)QTest::qWaitFor([&guard] {
        return !guard || !guard->isVisible()
            || (guard->width() >= guard->minimumWidth() && guard->height() >= guard->minimumHeight());
    }, 5000);
}

// The enabled "..." buttons of a window, each clicked in turn: the windows they open are looked
// at as well (two levels below the window a menu item opened).
inline QStringList windowsOfButtons(QWidget *window, const QString &where, int depth)
{
    QStringList problems;
    if (depth >= 2)
        return problems;
    for (QPointer<QPushButton> b : window->findChildren<QPushButton *>()) {
        if (!b || !shown(b, window) || !b->isEnabled()
            || !(opensWindow(b->text()) || windowButtons().contains(window->objectName() + QLatin1Char('/') + b->objectName())))
            continue;
        problems << windowsOpenedBy([b] { if (b) QTest::mouseClick(b, Qt::LeftButton); },
                                    where + QStringLiteral(" → ") + QString(b->text()).remove(QLatin1Char('&')), depth + 1);
        if (!window->isVisible())
            break;
    }
    return problems;
}

// Runs `act` (an item chosen) and looks at every window that it shows, modal ones while
// they run and modeless ones afterwards; each is closed after the look and must close. The
// file dialogs answer at once (cancelled).
inline QStringList windowsOpenedBy(const std::function<void()> &act, const QString &what, int depth)
{
    QStringList problems;
    const QSet<QWidget *> before = openWindows();
    QSet<QWidget *> seen;
    auto look = [&](QWidget *w) {
        if (seen.contains(w))
            return;
        seen.insert(w);
        QPointer<QWidget> guard = w;
        const QString where = what + QStringLiteral(" → ") + w->windowTitle();
        settle(w);
        if (!guard)
            return;
        if (!toolkitDialog(w))
            problems << windowProblems(w, where, [w, depth](const QString &page) {
                return windowsOfButtons(w, page, depth);
            });
        if (guard && guard->isVisible() && !closeWindow(guard))
            problems << where + QStringLiteral(": does not close");
    };
    TZqFileDialog::SetShowHook([](QFileDialog *d) { d->reject(); });
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible() && !before.contains(modal))
            look(modal);
    });
    timer.start();
    act();
    QCoreApplication::processEvents();
    timer.stop();
    for (QWidget *w : openWindows())
        if (!before.contains(w))
            look(w);
    // A nested walk leaves the file dialogs of the window around it answered as well.
    TZqFileDialog::SetShowHook(depth > 0 ? std::function<void(QFileDialog *)>([](QFileDialog *d) { d->reject(); })
                                         : std::function<void(QFileDialog *)>());
    return problems;
}

inline bool opensWindow(const QAction *a)
{
    return opensWindow(a->text());
}

// The items of a menu the user cannot open now (greyed) and of its submenus, not in title case
// (checked in an English walk): the user reads them all the same.
inline QStringList closedMenuNotTitleCase(QMenu *menu, const QString &where)
{
    QStringList found;
    if (!czechLeft())
        return found;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        if (!LanguageChecks::titleCase(a->text()))
            found << where + QStringLiteral(": menu item not in title case: ") + a->text();
        if (a->menu())
            found << closedMenuNotTitleCase(a->menu(), where + QStringLiteral(" / ") + a->text());
    }
    return found;
}

// A menu and its submenus as the user opens them: repeated access keys among the visible
// items of each; the items that open a window are appended to `windowItems` (once each).
inline QStringList menuProblems(QMenu *menu, const QString &where, QList<QAction *> *windowItems)
{
    QStringList problems;
    emit menu->aboutToShow();
    problems << LanguageChecks::repeatedAccessKeys(where, menu->actions());
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        if (czechLeft() && !LanguageChecks::titleCase(a->text()))
            problems << where + QStringLiteral(": menu item not in title case: ") + a->text();
        if (a->menu()) {
            if (a->isEnabled())
                problems << menuProblems(a->menu(), where + QStringLiteral(" / ") + a->text(), windowItems);
            else
                problems << closedMenuNotTitleCase(a->menu(), where + QStringLiteral(" / ") + a->text());
        } else if (windowItems && a->isEnabled() && opensWindow(a) && !windowItems->contains(a)) {
            windowItems->append(a);
        }
    }
    emit menu->aboutToHide();
    return problems;
}

inline QString listed(const QString &title, const QStringList &entries)
{
    return QStringLiteral("\n") + title + QStringLiteral(":\n  ") + entries.join(QStringLiteral("\n  "));
}

} // namespace WalkChecks
