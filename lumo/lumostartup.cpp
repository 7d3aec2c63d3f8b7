/*
 * Opens the files named at start, one by one, creating a missing one as an empty file first and
 * adding each under its resolved path to the recent files before opening it.
 */
#include "lumostartup.h"

#include "exception.h"
#include "lumomainform.h"
#include "msgbox.h"
#include "tmrumanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace Lumo {

void OpenCommandLineFiles(TMainForm *form, const QStringList &arguments)
{
    for (const QString &arg : arguments) {
        QFileInfo info(arg);
        if (!info.exists()) {
            QFile f(arg);
            // Created only when missing: an existing file is never truncated here.
            if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                throw Exception(QCoreApplication::translate("TMainForm", "Soubor %1 nelze vytvořit - %2").arg(arg, f.errorString()));
            f.close();
            info.refresh();
        }
        // canonicalFilePath is empty when the path cannot be resolved, so the absolute path is
        // used then.
        const QString full = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
        form->MRUMan()->Add(full);
        // A failed open is shown and the loop goes on; a failed creation above throws instead and
        // skips the remaining files.
        try {
            form->OpenFileReported(full);
        } catch (const Exception &e) {
            MsgBox::error(e.Message, form);
        }
    }
}

} // namespace Lumo
