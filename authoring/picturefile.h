#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Pictures of the per-tag dialogs: JPEG through libjpeg (baseline and progressive), GIF and
// the rest through Qt's image readers.
namespace PictureFile {

// The pixel size from the file's header; an invalid size when the file cannot be read or is
// not of that kind.
QSize jpegSize(const QString &fileName);
QSize gifSize(const QString &fileName);

// Loads a picture (JPEG decoded by libjpeg). False with the reason ("Cannot open file %s" for
// a file that cannot be opened) when it cannot be loaded.
bool load(const QString &fileName, QImage &image, QString *errorText = nullptr);

// True when the name's extension (after the last "/" or ":") is ".gif" or ".jpg" in any case.
bool isGifOrJpgName(const QString &fileName);

} // namespace PictureFile
