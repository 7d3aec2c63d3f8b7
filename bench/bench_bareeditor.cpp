// The bare editor the large-file benchmark measures the programs against: a main window with
// one QPlainTextEdit that reads a windows-1250 file whole and sets its text in one step, the
// way the toolkit offers it. Its title names the file from the start.
#include "codepage.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QMainWindow window;
    auto *editor = new QPlainTextEdit;
    window.setCentralWidget(editor);
    window.resize(1000, 700);
    window.setWindowTitle(QFileInfo(file).fileName());
    window.show();
    QTimer::singleShot(0, editor, [editor, file] {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            editor->setPlainText(CodePage::decode(f.readAll()));
    });
    return app.exec();
}
