#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file with new contents so that a failed write never leaves a damaged file:
// the bytes go to a new file beside it, which is renamed over the old one only when every
// byte was written; where the folder allows no new file but the file itself is writable, the
// file is written in place. Returns false with the reason when anything failed (a full disk
// or a file-size limit included: partial writes are caught, not committed).
//
// Use this, not a bare QSaveFile: with a buffered QSaveFile a write cut short by a file-size
// limit is lost at flush time and the truncated file is committed as if whole.
bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *errorString = nullptr);
