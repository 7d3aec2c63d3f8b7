#pragma once

#include <QList>
#include <QPointer>
#include <QToolBar>

// A tool bar whose buttons are made when it is first shown. Its actions (names, texts, hints,
// order, separators, handlers) belong to it from the start as on any widget, so whatever finds
// or triggers them works at once; only the button widgets, which cost most of a bar, wait until
// the bar is seen. A bar on a page that is never opened never makes them.
//
// Contract: until the first show, widgetForAction() answers nullptr for every action; from the
// first show on (before the bar is painted) the bar holds one button or separator per action in
// the order of actions(), and later changes reach the buttons as on a plain QToolBar.
class TDeferredToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit TDeferredToolBar(QWidget *parent = nullptr);

    // Whether the bar has been shown and so holds its buttons.
    bool ButtonsMade() const { return m_made; }
    // The button of `action` carries the action's object name, from the moment it is made
    // (at once when it exists), so that it is found by name as the user sees it.
    void NameButtonAfterAction(QAction *action);

protected:
    void actionEvent(QActionEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void nameButton(QAction *action);

    bool m_made = false;
    QList<QPointer<QAction>> m_named;
};
