// orvane: the HTML editor.
#include "proofingtools.h"
#include "tapplication.h"
#include "tmainform.h"
#include "zqsingleinstance.h"

#include <QStringList>

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    // A second instance asks the running one to come to the front and ends here, before any
    // window of its own exists; its command-line files are not opened anywhere.
    if (!ZqSingleInstance::StartHook())
        return 0;
    app.SetTitle(QStringLiteral("Orvane"));
    // The installed dictionaries become the proofing tools the spell checker finds.
    RegisterProofingTools();
    const QStringList args = app.arguments().mid(1);
    TMainForm *form = new TMainForm(args);
    form->setAttribute(Qt::WA_DeleteOnClose);
    new TZqSingleInstance(form); // lets this instance answer a second start
    form->show();
    // The print dialog, the list of all tags and the extended replace dialog are created
    // here by their own units, after the window has been shown.
    form->OpenCommandLine(args);
    return app.exec();
}
