#include "zqversioninfo.h"

#include "versionblock.h"

#include <QCoreApplication>
#include <QMap>

namespace {

// Splits "040504e2" into language and code page; false when it is not 8 hex digits.
bool parseTranslation(const QString &text, uint16_t &language, uint16_t &codePage)
{
    if (text.size() != 8)
        return false;
    bool ok1 = false, ok2 = false;
    const uint lang = text.left(4).toUInt(&ok1, 16);
    const uint cp = text.mid(4).toUInt(&ok2, 16);
    if (!ok1 || !ok2)
        return false;
    language = uint16_t(lang);
    codePage = uint16_t(cp);
    return true;
}

} // namespace

void GetVersionInfo(const QString &fileName, TFileVersionRecord &rec)
{
    rec = TFileVersionRecord();
    const QMap<QString, QString> block = readVersionBlock(fileName);
    if (block.isEmpty())
        return;

    // The fixed part: the four version numbers must all be there and numeric.
    bool fixedFound = true;
    uint32_t v[4] = {};
    const char *const numbers[4] = {"Major", "Minor", "Release", "Build"};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = block.value(QLatin1String(numbers[i])).toUInt(&ok);
        if (!ok || v[i] > 0xFFFF)
            fixedFound = false;
    }
    if (fixedFound) {
        const uint32_t ms = (v[0] << 16) | v[1];
        const uint32_t ls = (v[2] << 16) | v[3];
        rec.FixedInfo[0] = 0xFEEF04BDu; // signature of fixed version information
        rec.FixedInfo[1] = 0x00010000u; // structure version 1.0
        rec.FixedInfo[2] = ms;
        rec.FixedInfo[3] = ls;
        rec.FixedInfo[4] = ms;
        rec.FixedInfo[5] = ls;
        // Flags mask, flags, operating system, type, subtype, date (MS, LS): 0 when the block
        // does not carry them.
        const char *const rest[7] = {"FileFlagsMask", "FileFlags", "FileOS", "FileType", "FileSubtype", "FileDateMS", "FileDateLS"};
        for (int i = 0; i < 7; ++i)
            rec.FixedInfo[6 + i] = block.value(QLatin1String(rest[i])).toUInt();
        rec.Major = int32_t(v[0]);
        rec.Minor = int32_t(v[1]);
        rec.Release = int32_t(v[2]);
        rec.Build = int32_t(v[3]);
    }

    // Without a translation entry the strings are looked up under US English / 0404, which
    // the block never carries, so none of them is found.
    const bool translationFound = parseTranslation(block.value(QStringLiteral("Translation")), rec.Language, rec.CodePage);
    if (!translationFound) {
        rec.Language = 0x0409;
        rec.CodePage = 0x0404;
    }
    rec.Valid = fixedFound && translationFound;
    if (!translationFound)
        return;

    rec.CompanyName = block.value(QStringLiteral("CompanyName"));
    rec.FileDescription = block.value(QStringLiteral("FileDescription"));
    rec.FileVersion = block.value(QStringLiteral("FileVersion"));
    rec.InternalName = block.value(QStringLiteral("InternalName"));
    rec.LegalCopyright = block.value(QStringLiteral("LegalCopyright"));
    rec.LegalTrademarks = block.value(QStringLiteral("LegalTrademarks"));
    rec.OriginalFilename = block.value(QStringLiteral("OriginalFilename"));
    rec.ProductName = block.value(QStringLiteral("ProductName"));
    rec.ProductVersion = block.value(QStringLiteral("ProductVersion"));
    rec.Comments = block.value(QStringLiteral("Comments"));
}

void GetAppVersionInfo(TFileVersionRecord &rec)
{
    GetVersionInfo(QCoreApplication::applicationFilePath(), rec);
}
