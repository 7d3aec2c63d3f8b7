// The HTML compressor over any page, with every set of options.
#include "fuzzsupport.h"
#include "htmlcompressor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const unsigned bits = data[0];
    THTMLCompressor::Options o;
    o.simpleTags = bits & 1;
    o.center = bits & 2;
    o.invCommas = bits & 4;
    o.spaces = bits & 8;
    o.returns = bits & 16;
    o.allReturns = bits & 32;
    o.webbots = bits & 64;
    const QByteArray page = Fuzz::bytes(data + 1, size - 1);
    const QByteArray out = THTMLCompressor::CompressText(page, o);
    // Compressing never makes a page longer.
    Fuzz::require(out.size() <= page.size());
    THTMLCompressor::ScanAttributeQuotes(page);
    const QString text = CodePage::decode(page);
    AddNonBreakingSpaces(text, QStringLiteral("aiouzvskAIOUZVSK"));
    return 0;
}
