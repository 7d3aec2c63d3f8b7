#pragma once

// A document editor in a window with a spell checker, as the programs set them up, in a
// fresh test world (program folder, registry, XDG folders), for the checker and dialog tests.

#include "msgbox.h"
#include "spelltestutil.h"
#include "trxrichedit.h"
#include "tspellchecker.h"
#include "tspellerdialog2.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace SpellTest {

class CheckFixture
{
public:
    CheckFixture()
    {
        env = std::make_unique<TestEnv>(false);
        MsgBox::setAnswerer([this](const MsgBox::Request &r) {
            boxes.append(r);
            return MsgBox::mrOk;
        });
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        edit = new TRxRichEdit(window.get());
        edit->setObjectName(QStringLiteral("editor"));
        edit->setGeometry(0, 0, 400, 300);
        checker = new TSpellChecker(window.get());
        checker->Language = 1029;
        checker->Options = kProgramOptions;
    }

    ~CheckFixture()
    {
        window.reset();
        MsgBox::setAnswerer(nullptr);
        env.reset();
    }

    // The scripted engine for Czech.
    void useFake(const QByteArray &script) { writeKey(1029, fakeEngine(), writeScript(*env, script)); }
    // The real engine and the installed dictionaries.
    void useReal() { RegisterProofingTools(realEngine()); }

    // The texts the engine was asked to check, each as "<spell state> <text>".
    QStringList checkedTexts() const
    {
        QStringList out;
        for (const QByteArray &line : fakeLog(*env))
            if (line.startsWith("SpellCheck 2 "))
                out.append(CodePage::decode(line.mid(13), 1250));
        return out;
    }

    // Starts a check with the text and the selection (length 0: the caret).
    void check(const QString &text, int selStart = 0, int selLength = 0)
    {
        edit->SetText(text);
        edit->Select(selStart, selLength);
        checker->Check(edit);
    }

    TSpellerDialog2 *dialog() const { return checker->Dialog(); }
    QPushButton *button(const char *name) const { return dialog()->findChild<QPushButton *>(QLatin1String(name)); }

    // Names of the dialog's action controls that are shown and enabled / shown.
    QStringList enabledControls() const
    {
        QStringList out;
        for (QWidget *w : actionControls())
            if (w->isEnabled() && !w->isHidden())
                out.append(w->objectName());
        return out;
    }
    QStringList shownControls() const
    {
        QStringList out;
        for (QWidget *w : actionControls())
            if (!w->isHidden())
                out.append(w->objectName());
        return out;
    }
    QStringList suggestions() const
    {
        QStringList out;
        for (int i = 0; i < dialog()->Variants->count(); ++i)
            out.append(dialog()->Variants->item(i)->text());
        return out;
    }

    std::unique_ptr<TestEnv> env;
    std::unique_ptr<QWidget> window;
    TRxRichEdit *edit = nullptr;
    TSpellChecker *checker = nullptr;
    QList<MsgBox::Request> boxes;

private:
    QList<QWidget *> actionControls() const
    {
        TSpellerDialog2 *d = dialog();
        return {d->ChangeButton, d->ChangeAllButton, d->SkipButton, d->SkipAllButton, d->AddButton,
                d->DelButton,    d->CancelEdit,      d->StartButton, d->CancelButton, d->Variants};
    }
};

} // namespace SpellTest
