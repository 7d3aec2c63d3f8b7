// orvlumo: the companion plain-text editor.
#include "proofingtools.h"
#include "tapplication.h"

#include <QMainWindow>

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Orvane Lumo"));
    RegisterProofingTools();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvane Lumo"));
    window.show();
    return app.exec();
}
