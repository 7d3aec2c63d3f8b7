// The registry store's hive files (orvlumo's settings and user tags, the proofing tools'
// keys): any file reads without failing, and a value written reads back.
#include "exception.h"
#include "fuzzsupport.h"
#include "tregistry.h"

namespace {

// Opens a key read-only, reads every value both ways, then descends into at most 16 subkeys down
// to depth 8, bounding the work on a wide or deeply nested hive.
void walk(TRegistry &reg, const QString &path, int depth)
{
    if (depth > 8 || !reg.OpenKeyReadOnly(path))
        return;
    for (const QString &name : reg.GetValueNames()) {
        reg.ReadString(name);
        // A value that is not an integer may throw ERegistryException, which counts as an accepted
        // result here; ReadString has no such guard.
        try {
            reg.ReadInteger(name);
        } catch (const ERegistryException &) {
        }
    }
    const QStringList keys = reg.GetKeyNames();
    for (const QString &key : keys.mid(0, 16))
        walk(reg, path + QLatin1Char('\\') + key, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::folder();
    // The input becomes the hive file for HKEY_CURRENT_USER, under the folder that ORVANE_REGISTRY
    // points to.
    Fuzz::writeFile(QStringLiteral("registry/HKEY_CURRENT_USER.reg"), Fuzz::bytes(data, size));
    TRegistry reg(HKEY_CURRENT_USER);
    walk(reg, QStringLiteral("\\"), 0);
    walk(reg, QStringLiteral("\\Software\\orvlumo\\Options"), 0);

    TRegistry writer(HKEY_CURRENT_USER);
    Fuzz::require(writer.OpenKey(QStringLiteral("\\Software\\Fuzz"), true));
    // The quote, backslash and CRLF are characters a text hive must escape to read them back
    // unchanged.
    writer.WriteString(QStringLiteral("Hodnota"), QStringLiteral("a\"b\\c\r\nd"));
    writer.WriteInteger(QStringLiteral("Cislo"), -42);
    TRegistry reader(HKEY_CURRENT_USER);
    // A separate reader uses different letter case for the key and value names, so lookups must
    // ignore case.
    Fuzz::require(reader.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\fuzz")));
    Fuzz::require(reader.ReadString(QStringLiteral("hodnota")) == QStringLiteral("a\"b\\c\r\nd"));
    Fuzz::require(reader.ReadInteger(QStringLiteral("CISLO")) == -42);
    return 0;
}
