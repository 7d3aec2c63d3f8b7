#pragma once

// How the event loop turns while the program works: a precise 5 ms timer counts the turns and
// the longest time between two of them (or since the last one). The window answers the user
// only when the loop turns, so the longest gap is the longest time it was deaf.

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

class LoopTurns
{
public:
    LoopTurns()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = qMax(m_longest, now - m_last);
            m_last = now;
            ++m_turns;
        });
        m_clock.start();
        m_timer.start();
    }
    int turns() const { return m_turns; }
    qint64 longestGapMs() const { return qMax(m_longest, m_clock.elapsed() - m_last); }
    QString describe() const
    {
        return QStringLiteral("%1 turns of the event loop in %2 ms, the longest gap %3 ms")
            .arg(m_turns)
            .arg(m_clock.elapsed())
            .arg(longestGapMs());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    int m_turns = 0;
};

// The longest the event loop may stand still in a test while a document loads or is saved.
// The program's own goal is 0.1 s; a test allows for a machine loaded by other work, yet fails
// when one step of the program holds the loop for half a second or more.
constexpr qint64 LongestLoopGapMs = 400;
