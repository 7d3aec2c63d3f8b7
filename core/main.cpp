// orvane: the HTML editor.
#include "proofingtools.h"
#include "tapplication.h"
#include "tmainform.h"

#include <QStringList>

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    // A second instance ends here (single-instance check, added with its own unit).
    app.SetTitle(QStringLiteral("Orvane"));
    // The installed dictionaries become the proofing tools the spell checker finds.
    RegisterProofingTools();
    const QStringList args = app.arguments().mid(1);
    TMainForm *form = new TMainForm(args);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    // The print dialog, the list of all tags and the extended replace dialog are created
    // here by their own units, after the window has been shown.
    form->OpenCommandLine(args);
    return app.exec();
}
