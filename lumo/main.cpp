// orvlumo: the companion plain-text editor.
#include "lumoprogram.h"
#include "tapplication.h"

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    Lumo::TLumoProgram program;
    const int code = program.Start(app, app.arguments().mid(1));
    return code >= 0 ? code : app.exec();
}
