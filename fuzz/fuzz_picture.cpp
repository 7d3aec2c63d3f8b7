// Picture files of the per-tag dialogs: the JPEG and GIF size readers and the loader. A
// declared size far beyond what the data can hold must not allocate the whole picture (the
// run's -malloc_limit_mb catches that).
#include "fuzzsupport.h"
#include "picturefile.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray in = Fuzz::bytes(data, size);
    for (const char *name : {"fuzz.jpg", "fuzz.gif"}) {
        const QString path = Fuzz::writeFile(QLatin1String(name), in);
        PictureFile::jpegSize(path);
        PictureFile::gifSize(path);
    }
    // Through the JPEG decoder whatever the bytes say.
    QByteArray jpeg = in;
    if (!jpeg.startsWith("\xFF\xD8"))
        jpeg.prepend("\xFF\xD8");
    const QString path = Fuzz::writeFile(QStringLiteral("fuzz.jpg"), jpeg);
    QImage image;
    QString error;
    if (PictureFile::load(path, image, &error)) {
        const QSize size = PictureFile::jpegSize(path);
        Fuzz::require(image.size() == size);
    } else {
        Fuzz::require(!error.isEmpty());
    }
    return 0;
}
