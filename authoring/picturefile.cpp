#include "picturefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace PictureFile {

namespace {

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void jpegErrorExit(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<JpegError *>(cinfo->err);
    std::longjmp(err->jump, 1);
}

void jpegSilence(j_common_ptr, int) {}

// Reads the header, and the pixels when `image` is given. Returns false on any libjpeg error.
// The decompressor lives in a plain C frame: nothing with a destructor may sit between the
// setjmp and a longjmp.
bool readJpeg(const QByteArray &data, QSize &size, QImage *image)
{
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegSilence;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    size = QSize(int(cinfo.image_width), int(cinfo.image_height));
    if (image) {
        const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
        cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
        jpeg_start_decompress(&cinfo);
        QImage out(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
        if (out.isNull()) {
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
        const int comps = cinfo.output_components;
        unsigned char *row = new unsigned char[size_t(cinfo.output_width) * size_t(comps)];
        while (cinfo.output_scanline < cinfo.output_height) {
            const int y = int(cinfo.output_scanline);
            JSAMPROW rows[1] = {row};
            jpeg_read_scanlines(&cinfo, rows, 1);
            auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
            for (int x = 0; x < int(cinfo.output_width); ++x) {
                const unsigned char *p = row + x * comps;
                if (cmyk) {
                    // Adobe writes CMYK inverted: the stored values are already 255 - ink.
                    const int k = p[3];
                    line[x] = qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
                } else if (comps >= 3) {
                    line[x] = qRgb(p[0], p[1], p[2]);
                } else {
                    line[x] = qRgb(p[0], p[0], p[0]);
                }
            }
        }
        delete[] row;
        jpeg_finish_decompress(&cinfo);
        *image = out;
    }
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool readFile(const QString &fileName, QByteArray &data)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    data = f.readAll();
    return true;
}

QString extensionOf(const QString &fileName)
{
    const int sep = int(qMax(fileName.lastIndexOf(u'/'), qMax(fileName.lastIndexOf(u'\\'), fileName.lastIndexOf(u':'))));
    const int dot = int(fileName.lastIndexOf(u'.'));
    return dot > sep ? fileName.mid(dot) : QString();
}

} // namespace

QSize jpegSize(const QString &fileName)
{
    QByteArray data;
    QSize size;
    if (!readFile(fileName, data) || !readJpeg(data, size, nullptr))
        return {};
    return size;
}

QSize gifSize(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray h = f.read(10);
    if (h.size() < 10 || !(h.startsWith("GIF87a") || h.startsWith("GIF89a")))
        return {};
    const auto u = [&h](int i) { return int(static_cast<unsigned char>(h.at(i))); };
    return QSize(u(6) | (u(7) << 8), u(8) | (u(9) << 8));
}

bool load(const QString &fileName, QImage &image, QString *errorText)
{
    QByteArray data;
    if (!readFile(fileName, data)) {
        if (errorText)
            *errorText = QCoreApplication::translate("PictureFile", "Cannot open file %1").arg(fileName);
        return false;
    }
    QSize size;
    if (data.startsWith("\xFF\xD8")) {
        if (readJpeg(data, size, &image))
            return true;
    } else {
        QImage img;
        if (img.loadFromData(data)) {
            image = img;
            return true;
        }
    }
    if (errorText)
        *errorText = QCoreApplication::translate("PictureFile", "Bitmap image is not valid");
    return false;
}

bool isGifOrJpgName(const QString &fileName)
{
    const QString ext = extensionOf(fileName).toUpper();
    return ext == QLatin1String(".GIF") || ext == QLatin1String(".JPG");
}

} // namespace PictureFile
