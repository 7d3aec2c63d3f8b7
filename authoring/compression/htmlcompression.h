#pragma once

#include <cstddef>

// The passes of the HTML compressor over a text (see THTMLCompressor in htmlcompressor.h for
// what each pass does), in a library of their own that calls no library beyond the C++ one,
// so that a program which only compresses text loads no more.

// Which passes run. Each pass is one sweep over the text, so the work grows linearly with it.
struct HtmlCompressionOptions {
    bool simpleTags = true, center = true, invCommas = true, spaces = true;
    bool returns = true, allReturns = true, webbots = true;
};

// The quoted attribute values of the tags (outside script blocks): how many hold a blank and
// how many do not.
struct HtmlQuoteCount {
    int withBlank = 0;
    int withoutBlank = 0;
};

// The passes work in place: the text never grows at any point of a pass; the result is the
// new size.
size_t CompressHtmlInPlace(char *text, size_t size, const HtmlCompressionOptions &options);
// Reads only.
HtmlQuoteCount ScanHtmlAttributeQuotes(const char *text, size_t size);
