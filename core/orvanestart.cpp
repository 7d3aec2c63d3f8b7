#include "orvanestart.h"

#include "msgbox.h"
#include "programarguments.h"
#include "proofingtools.h"
#include "tapplication.h"
#include "tmainform.h"
#include "transl.h"
#include "tregistry.h"
#include "zqsingleinstance.h"

#include <QDir>

TMainForm *StartOrvane(TApplication &app, const QStringList &arguments)
{
    // A second instance ends here, before any window of its own exists; its command-line
    // files are not opened anywhere.
    if (!ZqSingleInstance::StartHook())
        return nullptr;
    // Named against the start folder now: opening a document moves the current folder to
    // the file panel's, which would otherwise take the next relative name.
    const QStringList args = StartFolderPaths(arguments, QDir::currentPath());
    // The chosen interface language, before the first window shows a text.
    InstallLanguage(QStringLiteral("orvane"));
    app.SetTitle(QStringLiteral("Orvane"));
    // The installed dictionaries become the proofing tools the spell checker finds.
    RegisterProofingTools();
    auto *form = new TMainForm(args);
    form->setAttribute(Qt::WA_DeleteOnClose);
    new TZqSingleInstance(form); // lets this instance answer a second start
    form->show();
    // A registry file kept out of use (a device, a huge file) is named once the window is up:
    // the settings stored in it are missing from this run, and it is left as it is.
    for (const QString &text : TRegistry::StoreProblems())
        MsgBox::warning(text, form);
    // The print dialog, the list of all tags and the extended replace dialog are created by
    // their own units with the window; the command-line documents come after the show.
    form->OpenCommandLine(args);
    return form;
}

int RunOrvane(int argc, char **argv)
{
    ProgramArguments arguments(argc, argv);
    TApplication app(arguments.ToolkitArgc(), arguments.ToolkitArgv());
    if (!StartOrvane(app, arguments.Files()))
        return 0;
    return app.exec();
}
