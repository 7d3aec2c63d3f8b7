#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// The start-up splash: a frameless, always-on-top picture with a text, centred on the
// screen, that closes by itself once the program first waits for input. Qt needs no waiting
// thread for that: a zero-time timer fires when the event loop has run dry for the first
// time (the first idle), which is also the moment a start-up message box waits for input.
class TStartDialog : public QObject
{
    Q_OBJECT
public:
    explicit TStartDialog(QObject *owner = nullptr);
    ~TStartDialog() override;

    QPixmap Bitmap;                    // the picture (a copy)
    QString InfoText;                  // written on the picture
    bool FreeOnClose = true;           // the component deletes itself when the splash closes
    std::function<void(TStartDialog *)> OnClose;

    // Shows the splash and returns at once.
    void Execute();
    // The splash form while it is shown (tests).
    QWidget *Form() const { return m_form; }

private:
    void SplashDone();
    QPointer<QWidget> m_form;
};
