#pragma once

#include "htmlcompression.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// Makes a finished page smaller: loads a file's bytes, runs the chosen passes over them and
// saves the result. The text is taken as 8-bit bytes with no code-page conversion; patterns
// match the ASCII letters in any case and replacements are written in lower case.
//
// Passes, in this order, each only when its option is on:
//   InvCommas   walks the quoted attribute values of the tags; it changes no byte
//   AllReturns  doubled CR and LF collapse, then CR LF, CR and LF go where they touch a tag
//               or a blank (a break between two words stays as one LF); or, with Returns
//               alone, only the doubled CR and LF collapse. Breaks inside a tag stay.
//   Spaces      runs of blanks become one blank, " >" becomes ">"
//   SimpleTags  <strong> <em> <strike> <blockquote> become <b> <i> <s> <ul> (and the ends)
//   Center      <p align=center>...</p> (also with the value in double quotes) becomes
//               <center>...</center>
// Webbot tags ("<!--webbot ...>") go during the CR passes, so only with a line-break option.
// "<pre", "<textarea" and (for most passes) "<script" blocks are passed over.
class THTMLCompressor : public QObject
{
    Q_OBJECT
public:
    explicit THTMLCompressor(QObject *owner = nullptr);

    // Reads the whole file. False when it cannot be opened or read; the component then
    // holds no text (Size 0), so Compress does nothing and SaveToFile writes nothing.
    bool LoadFromFile(const QString &fileName);
    // Runs the passes once per load; does nothing for an empty text or a text already
    // compressed.
    virtual void Compress();
    // Writes the held text (the compressed text after Compress) safely over the file. False
    // when no text is held or the write fails (the reason in *errorText); the file is then
    // left as it was.
    bool SaveToFile(const QString &fileName, QString *errorText = nullptr) const;

    int Size = 0;
    int CompressedSize = 0;
    bool SimpleTags = true;
    bool Center = true;
    bool InvCommas = true;
    bool Spaces = true;
    bool Returns = true;
    bool AllReturns = true;
    bool Webbots = true;
    bool Compressed = false;

    QByteArray Buffer;

    // The passes over a text, for the compressor and its tests (htmlcompression.h).
    using Options = HtmlCompressionOptions;
    static QByteArray CompressText(QByteArray text, const Options &options);
    // The quoted attribute values of the tags (outside script blocks). Reads only.
    using QuoteCount = HtmlQuoteCount;
    static QuoteCount ScanAttributeQuotes(const QByteArray &text);
};

// Puts "&nbsp;" after every one-letter word written with one of `letters`: each blank,
// letter, blank becomes blank, letter, "&nbsp;", letter by letter in the order of `letters`,
// case-sensitively and without overlapping, so of two one-letter words in a row only the
// first gets it. Words at the start or end of a line stay.
QString AddNonBreakingSpaces(const QString &text, const QString &letters);
