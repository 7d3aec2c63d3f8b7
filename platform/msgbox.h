#pragma once

#include <QString>

#include <functional>

class QWidget;

// The message boxes of both programs, with Czech captions and buttons. Logic never shows a
// box itself; forms call these. Tests replace the user with a scripted answerer.
namespace MsgBox {

enum class Icon { None, Error, Warning, Information, Confirmation };

// Buttons (combine with |) and results, numbered like the platform's dialog results.
enum Button { mbOK = 0x1, mbCancel = 0x2, mbYes = 0x4, mbNo = 0x8 };
enum Result { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

struct Request {
    QString text;
    QString caption;
    Icon icon = Icon::None;
    int buttons = mbOK;
    Result defaultResult = mrOk;
};

// Shows a modal box and returns the button pressed; closing it with Esc or the close box
// gives mrCancel when there is a Storno button, mrNo for Ano/Ne boxes, else mrOk.
Result show(const Request &request, QWidget *parent = nullptr);

// "Chyba" with OK.
void error(const QString &text, QWidget *parent = nullptr);
// "Informace" with OK.
void information(const QString &text, QWidget *parent = nullptr);
// "Upozornění" with OK.
void warning(const QString &text, QWidget *parent = nullptr);
// Confirmation ("Potvrzení") with Ano, Ne, Storno.
Result confirmYesNoCancel(const QString &text, QWidget *parent = nullptr);
// Confirmation ("Potvrzení") with Ano and Ne.
Result confirmYesNo(const QString &text, QWidget *parent = nullptr);

// Tests: every box goes to the answerer instead of the screen. Pass nullptr to restore.
using Answerer = std::function<Result(const Request &)>;
void setAnswerer(Answerer answerer);

} // namespace MsgBox
