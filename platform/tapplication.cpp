#include "tapplication.h"

#include "exception.h"
#include "msgbox.h"

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Exception &e) {
        ShowException(e.Message);
    } catch (const std::exception &e) {
        ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowException(QStringLiteral("Neznámá chyba"));
    }
    return true;
}

void TApplication::SetTitle(const QString &title)
{
    m_title = title;
    setApplicationDisplayName(title);
}

void TApplication::ShowException(const QString &message)
{
    MsgBox::error(message);
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
