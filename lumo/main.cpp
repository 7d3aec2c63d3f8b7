// orvlumo: the companion plain-text editor.
#include "exception.h"
#include "lumoinstance.h"
#include "lumomainform.h"
#include "lumostartup.h"
#include "msgbox.h"
#include "proofingtools.h"
#include "tapplication.h"

#include <QTimer>

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    TLumoInstance instance(QStringLiteral("orvlumo"));
    switch (instance.Start()) {
    case TLumoInstance::Failed:
        MsgBox::error(QCoreApplication::translate("TMainForm", "Initialization failed"));
        return 1;
    case TLumoInstance::Second:
        // Only the first file travels; the running instance opens it and comes to the front.
        return instance.HandOver(Lumo::HandOverName(args.value(0))) ? 0 : 1;
    case TLumoInstance::First:
        break;
    }

    app.SetTitle(QStringLiteral("Orvane Lumo"));
    app.installTerminationHandler();
    RegisterProofingTools();
    Lumo::TMainForm window;
    QObject::connect(&instance, &TLumoInstance::OpenRequested, &window, [&window](const QString &name) {
        try {
            window.OpenFileReported(name);
        } catch (const Exception &e) {
            // Reported after the hand-over has been answered, so the starting process ends.
            const QString text = e.Message;
            QTimer::singleShot(0, &window, [text] { TApplication::ShowException(text); });
        }
    });
    QObject::connect(&instance, &TLumoInstance::ActivateRequested, &window, &Lumo::TMainForm::ActivateInstance);
    window.show();
    try {
        Lumo::OpenCommandLineFiles(&window, args);
    } catch (const Exception &e) {
        MsgBox::error(e.Message);
        return 1;
    }
    return app.exec();
}
