#include "safewrite.h"

#include <QSaveFile>

bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *errorString)
{
    QSaveFile f(path);
    f.setDirectWriteFallback(true);
    // Unbuffered, so a short write shows in write()'s result instead of vanishing in flush.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (errorString)
            *errorString = f.errorString();
        return false;
    }
    if (f.write(bytes) != bytes.size()) {
        if (errorString)
            *errorString = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (errorString)
            *errorString = f.errorString();
        return false;
    }
    return true;
}
