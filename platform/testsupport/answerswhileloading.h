#pragma once

// Whether a window answers the user while a large document loads into one of its editors.
// The user presses Down again and again: each press is handed in as the window system hands
// in a key (queued, taken when the event loop next turns, held back like any user input while
// the program waits for something), and the next one follows once the press has been
// answered: the caret has moved down a line (a loading document takes no text, but its caret
// moves) or the text has scrolled. A load done in one block, or in slices so large that the window freezes between them, lets
// no press through until its end, or lets a large part of the document in between two.
//
// Needs the Gui private API (QWindowSystemInterface): link Qt6::GuiPrivate.

#include "trxrichedit.h"

#include <qpa/qwindowsysteminterface.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <QWindow>

struct LoadAnswers {
    // How far the load was (percent of the file) at each press answered while it loaded.
    QList<int> atPercent;
    // The largest part of the file (percent) loaded with a press waiting or none answered
    // yet: from the first press to the first answer, between two answers, or after the last.
    int longestUnanswered = 100;
    // The load ended (the document is whole).
    bool ended = false;

    QString describe() const
    {
        QStringList at;
        for (const int p : atPercent)
            at.append(QString::number(p));
        return QStringLiteral("%1 % of the file went in while a key waited; keys answered at %2 %")
            .arg(longestUnanswered)
            .arg(at.isEmpty() ? QStringLiteral("none") : at.join(QStringLiteral(", ")));
    }
};

inline LoadAnswers PressDownWhileLoading(QWindow *window, TRxRichEdit *editor, int timeoutMs = 120000)
{
    LoadAnswers out;
    if (!window || !editor || !editor->IsLoading())
        return out;
    QPointer<TRxRichEdit> e(editor);
    int percent = 0;
    bool waiting = false; // a press was handed in and has not been answered yet
    QObject guard;
    bool progressed = false;
    QObject::connect(editor, &TRxRichEdit::LoadProgress, &guard, [&](int p) {
        percent = p;
        progressed = true;
    });
    // The user clicks into the document once the window is the active one, so that the keys
    // go there.
    if (!QTest::qWaitForWindowActive(window) || !e || !e->IsLoading())
        return out;
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    const auto answered = [&] {
        if (e && e->IsLoading() && waiting) {
            out.atPercent.append(percent);
            waiting = false;
        }
    };
    QObject::connect(editor, &QPlainTextEdit::cursorPositionChanged, &guard, answered);
    QObject::connect(editor->verticalScrollBar(), &QScrollBar::valueChanged, &guard, answered);
    // Wakes the waiting below now and then, should nothing else come.
    QTimer wake;
    wake.start(50);
    const QDeadlineTimer deadline(timeoutMs);
    // How far the load is when the first key goes: known from its next step on.
    while (e && e->IsLoading() && !progressed && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const int first = percent;
    while (e && e->IsLoading() && !deadline.hasExpired()) {
        const qsizetype answers = out.atPercent.size();
        waiting = true;
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        while (e && e->IsLoading() && out.atPercent.size() == answers && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    out.ended = e && !e->IsLoading();
    int last = first;
    int longest = 0;
    for (const int p : out.atPercent) {
        longest = qMax(longest, p - last);
        last = p;
    }
    out.longestUnanswered = qMax(longest, 100 - last);
    return out;
}
