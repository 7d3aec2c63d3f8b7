#include "lumoprogram.h"

#include "exception.h"
#include "guarded.h"
#include "lumoinstance.h"
#include "lumomainform.h"
#include "lumostartup.h"
#include "msgbox.h"
#include "programarguments.h"
#include "proofingtools.h"
#include "tapplication.h"
#include "transl.h"
#include "tregistry.h"

#include <QDir>
#include <QTimer>

namespace Lumo {

TLumoProgram::TLumoProgram() = default;

TLumoProgram::~TLumoProgram()
{
    // The window goes before the instance guard, so a new start finds no half-closed owner.
    m_window.reset();
    m_instance.reset();
}

int TLumoProgram::Start(TApplication &app, const QStringList &arguments)
{
    // Named against the start folder before anything can move the current folder (the file
    // panel does): a relative name means the file in the folder of the start that named it,
    // in this instance and in a running one that gets it handed over.
    const QStringList files = StartFolderPaths(arguments, QDir::currentPath());
    // The chosen interface language, before anything can show a text.
    InstallLanguage(QStringLiteral("orvlumo"));
    m_instance = std::make_unique<TLumoInstance>(QStringLiteral("orvlumo"));
    switch (m_instance->Start()) {
    case TLumoInstance::Failed:
        MsgBox::error(QCoreApplication::translate("TMainForm", "Initialization failed"));
        return 1;
    case TLumoInstance::Second:
        // Only the first file travels; the running instance opens it and comes to the front.
        return m_instance->HandOver(files.value(0)) ? 0 : 1;
    case TLumoInstance::First:
        break;
    }

    app.SetTitle(QStringLiteral("Orvane Lumo"));
    app.installTerminationHandler();
    RegisterProofingTools();
    m_window = std::make_unique<TMainForm>();
    TMainForm *window = m_window.get();
    QObject::connect(m_instance.get(), &TLumoInstance::OpenRequested, window, Guarded([window](const QString &name) {
        try {
            window->OpenFileReported(name);
        } catch (const Exception &e) {
            // Reported after the hand-over has been answered, so the starting process ends.
            const QString text = e.Message;
            QTimer::singleShot(0, window, Guarded([text] { TApplication::ShowException(text); }));
        }
    }));
    QObject::connect(m_instance.get(), &TLumoInstance::ActivateRequested, window,
                     Guarded(window, &TMainForm::ActivateInstance));
    window->show();
    // A registry file kept out of use (a device, a huge file) is named once the window is up:
    // the settings stored in it are missing from this run, and it is left as it is.
    for (const QString &text : TRegistry::StoreProblems())
        MsgBox::warning(text, window);
    try {
        OpenCommandLineFiles(window, files);
    } catch (const Exception &e) {
        MsgBox::error(e.Message);
        return 1;
    }
    return -1;
}

int RunLumo(int argc, char **argv)
{
    ProgramArguments arguments(argc, argv);
    TApplication app(arguments.ToolkitArgc(), arguments.ToolkitArgv());
    TLumoProgram program;
    const int code = program.Start(app, arguments.Files());
    return code >= 0 ? code : app.exec();
}

} // namespace Lumo
