/*
 * Wraps the byte passes of htmlcompression.h in a component: LoadFromFile resets all state and
 * fills Buffer and Size, Compress copies the option fields into an Options value and replaces
 * Buffer with its compressed copy, and SaveToFile writes whichever form is held. The Compressed
 * flag blocks a second run until the next load.
 */
#include "htmlcompressor.h"

#include "safewrite.h"

#include <QFile>

THTMLCompressor::THTMLCompressor(QObject *owner)
    : QObject(owner)
{
}

bool THTMLCompressor::LoadFromFile(const QString &fileName)
{
    CompressedSize = 0;
    Compressed = false;
    // Nothing of an earlier text may survive a failed load: it would be saved under the
    // new name.
    Buffer.clear();
    Size = 0;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // A short read counts as a failure too, so a partly read file is never taken for the whole
    // page.
    if (file.error() != QFileDevice::NoError || bytes.size() != file.size())
        return false;
    Buffer = bytes;
    Size = int(bytes.size());
    return true;
}

void THTMLCompressor::Compress()
{
    if (Size == 0 || Compressed)
        return;
    Options o;
    o.simpleTags = SimpleTags;
    o.center = Center;
    o.invCommas = InvCommas;
    o.spaces = Spaces;
    o.returns = Returns;
    o.allReturns = AllReturns;
    o.webbots = Webbots;
    Buffer = CompressText(Buffer.left(Size), o);
    CompressedSize = int(Buffer.size());
    Compressed = true;
}

bool THTMLCompressor::SaveToFile(const QString &fileName, QString *errorText) const
{
    if (Buffer.isEmpty()) {
        if (errorText)
            *errorText = QStringLiteral("no text");
        return false;
    }
    return writeFileSafely(fileName, Compressed ? Buffer.left(CompressedSize) : Buffer, errorText);
}

QByteArray THTMLCompressor::CompressText(QByteArray text, const Options &options)
{
    // The passes write through data(); detaching first leaves the caller's array, which may share
    // this buffer, untouched.
    text.detach();
    // The passes only shrink the text, so truncating to the returned size drops the stale tail.
    text.truncate(qsizetype(CompressHtmlInPlace(text.data(), size_t(text.size()), options)));
    return text;
}

THTMLCompressor::QuoteCount THTMLCompressor::ScanAttributeQuotes(const QByteArray &text)
{
    return ScanHtmlAttributeQuotes(text.constData(), size_t(text.size()));
}

QString AddNonBreakingSpaces(const QString &text, const QString &letters)
{
    QString result = text;
    for (const QChar c : letters) {
        const QString word = QStringLiteral(" ") + c + u' ';
        result.replace(word, QStringLiteral(" ") + c + QStringLiteral("&nbsp;"));
    }
    return result;
}
