/*
 * Every box goes through show, which hands the request to the test answerer when one is installed
 * and otherwise builds a modal QMessageBox from it. The answerer sits in a function-local static,
 * so one installed answerer serves every later call until setAnswerer replaces it. The wrappers at
 * the end only fill a Request with a fixed caption, icon, button set and default.
 */
#include "msgbox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace MsgBox {

namespace {

Answerer &answerer()
{
    // Starts as an empty std::function, which tests false in show, so real boxes are shown until
    // an answerer is set.
    static Answerer a;
    return a;
}

QString tr(const char *text)
{
    // Uses the "MsgBox" context, the same one the button texts below are marked with by
    // QT_TRANSLATE_NOOP, so tr finds their translations at run time.
    return QCoreApplication::translate("MsgBox", text);
}

} // namespace

void setAnswerer(Answerer a)
{
    answerer() = std::move(a);
}

Result show(const Request &request, QWidget *parent)
{
    if (answerer())
        return answerer()(request);

    QMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(request.caption);
    box.setText(request.text);
    switch (request.icon) {
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Confirmation: box.setIcon(QMessageBox::Question); break;
    case Icon::None: break;
    }
    struct Def { int flag; const char *text; Result result; QMessageBox::ButtonRole role; };
    // Each flag set in request.buttons adds one button with its role and result. Flags not in the
    // table add nothing.
    const Def defs[] = {
        {mbYes, QT_TRANSLATE_NOOP("MsgBox", "&Ano"), mrYes, QMessageBox::YesRole},
        {mbNo, QT_TRANSLATE_NOOP("MsgBox", "&Ne"), mrNo, QMessageBox::NoRole},
        {mbOK, QT_TRANSLATE_NOOP("MsgBox", "OK"), mrOk, QMessageBox::AcceptRole},
        {mbCancel, QT_TRANSLATE_NOOP("MsgBox", "Storno"), mrCancel, QMessageBox::RejectRole},
    };
    QList<QPair<QAbstractButton *, Result>> buttons;
    QAbstractButton *escape = nullptr;
    for (const Def &d : defs) {
        if (!(request.buttons & d.flag))
            continue;
        QPushButton *b = box.addButton(tr(d.text), d.role);
        buttons.append({b, d.result});
        if (d.result == request.defaultResult)
            box.setDefaultButton(b);
        // Esc chooses Cancel whenever there is one, No only when there is no Cancel, and OK only
        // when there is neither. For example, mbYes | mbNo makes Esc press Ne and give mrNo.
        if (d.result == mrCancel || (d.result == mrNo && !(request.buttons & mbCancel)))
            escape = b;
        if (d.result == mrOk && !(request.buttons & (mbCancel | mbNo)))
            escape = b;
    }
    if (escape)
        box.setEscapeButton(escape);
    box.exec();
    // Maps the clicked button back to its result by pointer.
    for (const auto &[button, result] : buttons)
        if (box.clickedButton() == button)
            return result;
    // When the clicked button is none of those added, the result follows the same precedence as
    // the Esc button.
    return (request.buttons & mbCancel) ? mrCancel : (request.buttons & mbNo) ? mrNo : mrOk;
}

void error(const QString &text, QWidget *parent)
{
    show({text, tr("Chyba"), Icon::Error, mbOK, mrOk}, parent);
}

void information(const QString &text, QWidget *parent)
{
    show({text, tr("Informace"), Icon::Information, mbOK, mrOk}, parent);
}

void warning(const QString &text, QWidget *parent)
{
    show({text, tr("Upozornění"), Icon::Warning, mbOK, mrOk}, parent);
}

Result confirmYesNoCancel(const QString &text, QWidget *parent)
{
    // mrYes as default makes Enter answer Ano.
    return show({text, tr("Potvrzení"), Icon::Confirmation, mbYes | mbNo | mbCancel, mrYes}, parent);
}

Result confirmYesNo(const QString &text, QWidget *parent)
{
    return show({text, tr("Potvrzení"), Icon::Confirmation, mbYes | mbNo, mrYes}, parent);
}

} // namespace MsgBox
