// orvane: the HTML editor.
#include "orvanestart.h"
#include "tapplication.h"

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    if (!StartOrvane(app, app.arguments().mid(1)))
        return 0;
    return app.exec();
}
