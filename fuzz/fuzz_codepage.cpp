// The windows-1250 codec and the text files of both programs: every byte survives decoding
// and encoding, and a document read, written and read again keeps its text.
#include "fuzzsupport.h"
#include "textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray in = Fuzz::bytes(data, size);
    for (int codePage : {1250, 1252, 1251, 1257}) {
        const QString decoded = CodePage::decode(in, codePage);
        Fuzz::require(decoded.size() == in.size());
        Fuzz::require(CodePage::encode(decoded, codePage) == in);
        Fuzz::require(CodePage::canEncode(decoded, codePage));
    }
    // The bytes as UTF-16 text typed into a document: one byte per unit, "?" where none.
    QString typed;
    for (size_t i = 0; i + 1 < size; i += 2)
        typed.append(QChar(char16_t(data[i] | (data[i + 1] << 8))));
    Fuzz::require(CodePage::encode(typed).size() == typed.size());

    const TextFile::Decoded doc = TextFile::decode(in);
    const QByteArray written = TextFile::encode(doc.text, doc.breaks);
    const TextFile::Decoded again = TextFile::decode(written);
    Fuzz::require(again.text == doc.text);
    Fuzz::require(TextFile::encode(again.text, again.breaks) == written);
    Fuzz::require(TextFile::normalizeBreaks(doc.text) == doc.text);

    const QString path = Fuzz::writeFile(QStringLiteral("document.txt"), in);
    TextFile::Decoded read;
    Fuzz::require(TextFile::readFile(path, read));
    Fuzz::require(read.text == doc.text);
    return 0;
}
