// orvane: the HTML editor.
#include "tapplication.h"

#include <QMainWindow>

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Orvane"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvane"));
    window.show();
    return app.exec();
}
