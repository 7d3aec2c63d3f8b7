#pragma once

// Checks of what a user sees in a window: modal windows driven from a test, and texts that
// do not fit their controls. Header-only; any widget test may include it.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace UiChecks {

// What became of the modal window that `open` showed, if any.
struct ModalRun {
    bool shown = false;            // a modal window showed and the script ran on it
    bool closedByScript = false;   // the script closed it (else it was cancelled after)
};

// Runs `script` on the next modal window once it shows, while `open` (a key press, a click)
// shows it; the look ends when `open` returns, so a modal window that shows later is not
// touched. A window still open after the script is cancelled, so that it cannot block the test.
inline ModalRun runWithModal(const std::function<void()> &open, const std::function<void(QWidget *)> &script)
{
    ModalRun run;
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [&run, timer, script] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        run.shown = true;
        QPointer<QWidget> shown = modal;
        script(modal);
        run.closedByScript = !shown || !shown->isVisible();
        // A script that failed half-way leaves the window open: it must not block the test.
        if (!run.closedByScript) {
            if (auto *d = qobject_cast<QDialog *>(shown.data()))
                d->reject();
            else
                shown->close();
        }
    });
    timer->start();
    open();
    delete timer;
    return run;
}

// Runs `script` on the next modal window once it shows, while `open` (a key press, a click)
// shows it. The script closes the window as a user would; one still open after it is cancelled.
inline void withModal(const std::function<void()> &open, const std::function<void(QWidget *)> &script)
{
    const ModalRun run = runWithModal(open, script);
    QVERIFY2(run.shown, "no modal window showed");
}

// A dialog answered by `script`, which must close it (OK, Storno, Esc, the close box): a
// dialog left open fails the test (and is then cancelled).
inline void answerModal(const std::function<void()> &open, const std::function<void(QDialog *)> &script)
{
    const ModalRun run = runWithModal(open, [&script](QWidget *modal) {
        auto *d = qobject_cast<QDialog *>(modal);
        QVERIFY2(d, qPrintable(QStringLiteral("the modal window is no dialog: ") + modal->windowTitle()));
        script(d);
    });
    QVERIFY2(run.shown, "no modal dialog showed");
    QVERIFY2(run.closedByScript, "the scripted answer left the dialog open");
}

// Labels whose text does not fit: the text is wider or taller than the label.
inline QStringList cutLabels(const QWidget *root)
{
    QStringList cut;
    for (const QLabel *l : root->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(root) || l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        const QSize need = l->sizeHint();
        if (l->width() < need.width() || l->height() < need.height())
            cut << QStringLiteral("%1 (%2x%3 < %4x%5)")
                       .arg(l->text())
                       .arg(l->width())
                       .arg(l->height())
                       .arg(need.width())
                       .arg(need.height());
    }
    return cut;
}

// Buttons whose caption does not fit.
inline QStringList cutButtons(const QWidget *root)
{
    QStringList cut;
    for (const QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(root) || b->text().isEmpty())
            continue;
        if (b->width() < b->minimumSizeHint().width() || b->height() < b->minimumSizeHint().height())
            cut << b->text();
    }
    return cut;
}

// The style a font dialog of the toolkit shows chosen: the text over its list of styles (the
// dialog's second read-only field, after the family's); empty when it has no such field.
inline QString fontDialogStyle(const QWidget *fontDialog)
{
    QList<const QLineEdit *> fields;
    for (const QLineEdit *e : fontDialog->findChildren<QLineEdit *>())
        if (e->isReadOnly())
            fields << e;
    return fields.size() >= 2 ? fields[1]->text() : QString();
}

} // namespace UiChecks
