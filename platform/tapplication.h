#pragma once

#include <QApplication>

// The application object of both programs. No exception may leave an event handler into
// the event loop: notify() catches it, shows its message in the error box ("Chyba") and
// the program goes on. A write stopped by the file-size limit fails as a write (SIGXFSZ is
// ignored), so it is reported instead of ending the program.
class TApplication : public QApplication
{
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // The application title ("Orvane"). Not the toolkit's display name, which would be
    // appended to every window title.
    QString Title() const { return m_title; }
    void SetTitle(const QString &title);

    // Shows an error in the application's error box.
    static void ShowException(const QString &message);
    // Shows the exception being handled in the error box; call inside a catch block only.
    // Handlers connected through Guarded() report here as well.
    static void ReportCurrentException();

    // Handles the events that are waiting, as the original's message pump did.
    static void ProcessMessages();

    // SIGTERM and SIGINT end the session as a desktop log-out does: every window is asked
    // once to close (so documents and settings are handled as on a normal close), then the
    // event loop ends; a refused close keeps the program running. Called again, it takes the
    // signals back from whatever installed its own handlers meanwhile. A signal that comes
    // during start-up is handled once the event loop runs.
    void installTerminationHandler();

private:
    void onTerminationSignal();
    void endSession();

    QString m_title;
    class QSocketNotifier *m_signalNotifier = nullptr;
    class QTimer *m_terminationRetry = nullptr;
    bool m_terminationPending = false;
};
