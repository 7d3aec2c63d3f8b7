#include "picturefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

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

// What a file of this many bytes may decode to. Each 8 x 8 block of each component costs at
// least one bit of Huffman-coded data, so a real file never declares more than about 2 kB of
// pixels (4 bytes each) per byte of its own; the floor lets small pictures in whatever their
// coding. A damaged file declaring 8000 x 8000 in a few hundred bytes is refused before
// anything that size is allocated.
constexpr quint64 kPixelBytesPerFileByte = 2048;
constexpr quint64 kPixelBytesFloor = 16 * 1024 * 1024;

quint64 pixelBudget(size_t fileSize)
{
    return qMax<quint64>(kPixelBytesFloor, quint64(fileSize) * kPixelBytesPerFileByte);
}

// The result of a decode, plain data only: it is filled inside the frame that libjpeg's
// error exit may jump out of.
struct JpegPixels {
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned char *rgb32 = nullptr; // malloc'ed, width * height pixels of 4 bytes (QImage::Format_RGB32)
};

// Reads the header, and the pixels when `pixels` is given. Returns false on any libjpeg error
// or when the declared size is beyond what the data can hold.
// The error exit longjmps back to the setjmp below: nothing with a destructor may live in
// this frame, and everything that must be freed on that path is reachable from `cinfo` (its
// own pools) or from `pixels` (freed here).
bool decodeJpeg(const unsigned char *data, size_t size, JpegPixels &header, JpegPixels *pixels)
{
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegSilence;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        if (pixels) {
            std::free(pixels->rgb32);
            pixels->rgb32 = nullptr;
        }
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // libjpeg's own buffers (a progressive file keeps every coefficient) stay within the
    // same budget: beyond it libjpeg stops with an error instead of allocating.
    cinfo.mem->max_memory_to_use = long(qMin<quint64>(pixelBudget(size) * 2, quint64(LONG_MAX)));
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    header.width = cinfo.image_width;
    header.height = cinfo.image_height;
    if (pixels) {
        const quint64 bytes = quint64(cinfo.image_width) * cinfo.image_height * 4;
        if (bytes == 0 || bytes > pixelBudget(size) || cinfo.image_width > 65500 || cinfo.image_height > 65500) {
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
        const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
        cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
        jpeg_start_decompress(&cinfo);
        const unsigned int width = cinfo.output_width;
        const int comps = cinfo.output_components;
        pixels->width = width;
        pixels->height = cinfo.output_height;
        pixels->rgb32 = static_cast<unsigned char *>(std::malloc(size_t(width) * cinfo.output_height * 4));
        if (!pixels->rgb32) {
            jpeg_destroy_decompress(&cinfo);
            return false;
        }
        // The row buffer belongs to libjpeg's image pool: jpeg_destroy_decompress frees it.
        JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                    width * JDIMENSION(comps), 1);
        while (cinfo.output_scanline < cinfo.output_height) {
            const unsigned int y = cinfo.output_scanline;
            jpeg_read_scanlines(&cinfo, row, 1);
            auto *line = reinterpret_cast<QRgb *>(pixels->rgb32 + size_t(y) * width * 4);
            for (unsigned int x = 0; x < width; ++x) {
                const unsigned char *p = row[0] + size_t(x) * comps;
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
        jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool readJpeg(const QByteArray &data, QSize &size, QImage *image)
{
    JpegPixels header;
    JpegPixels pixels;
    if (!decodeJpeg(reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()), header,
                    image ? &pixels : nullptr))
        return false;
    size = QSize(int(header.width), int(header.height));
    if (image) {
        // The image takes the buffer over and frees it with its last copy.
        *image = QImage(pixels.rgb32, int(pixels.width), int(pixels.height), qsizetype(pixels.width) * 4,
                        QImage::Format_RGB32, std::free, pixels.rgb32);
    }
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
