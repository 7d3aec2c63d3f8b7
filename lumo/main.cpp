// orvlumo: the companion plain-text editor.
#include "tapplication.h"

#include <QMainWindow>

int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Orvane Lumo"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvane Lumo"));
    window.show();
    return app.exec();
}
