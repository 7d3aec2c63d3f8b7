/*
 * Program-wide helpers: the program folder, version text read from a program file's version block,
 * conversion between stored colour values and HTML colour text, keyboard modifier queries, random
 * file names, shared message texts and the fonts the font dialog works with. Colours keep red in
 * the lowest byte, green in the next and blue in the third, and both colour directions use that
 * layout. ChooseFont starts the dialog on ResolvedFont's font and compares the result with that
 * font, not with the caller's.
 */
#include "mainroutines.h"

#include "appdir.h"
#include "msgbox.h"
#include "sysutils.h"
#include "versionblock.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRandomGenerator>

QString GetAppDir()
{
    return AppDir::programDir();
}

QString GetProductVersionOf(const QString &programFile)
{
    const QMap<QString, QString> block = readVersionBlock(programFile);
    if (block.isEmpty())
        return QString();
    const QString version = block.value(QStringLiteral("ProductVersion"));
    if (!version.isEmpty())
        return version;
    auto num = [&block](const char *name) { return block.value(QLatin1String(name)).toInt(); };
    return QStringLiteral("%1.%2.%3.%4").arg(num("Major")).arg(num("Minor")).arg(num("Release")).arg(num("Build"));
}

QString GetProductVersion()
{
    return GetProductVersionOf(QCoreApplication::applicationFilePath());
}

QString ColorToHTML(TColor color)
{
    // Bits 24 and up are masked off; 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF, so
    // "#0080FF".
    const quint32 c = quint32(color);
    return QStringLiteral("#%1%2%3")
        .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

TColor HTMLToColor(const QString &text)
{
    if (text.startsWith(QLatin1Char('#'))) {
        const QString digits = text.mid(1);
        // The "$" prefix makes StrToInt read the two digits as hexadecimal; "#FF8000" packs back
        // as 0x000080FF.
        const int r = StrToInt(QLatin1Char('$') + digits.mid(0, 2));
        const int g = StrToInt(QLatin1Char('$') + digits.mid(2, 2));
        const int b = StrToInt(QLatin1Char('$') + digits.mid(4, 2));
        return TColor(r | (g << 8) | (b << 16));
    }
    // Prefixing "cl" turns a bare name such as "White" into the "clWhite" form that StringToColor
    // reads.
    return StringToColor(QStringLiteral("cl") + text);
}

QString ColorNameToHTML(const QString &colorText, const QString &hexColorsOption)
{
    if (hexColorsOption == QLatin1String("TRUE"))
        return ColorToHTML(StringToColor(colorText));
    // With the option off, a "cl" name is written as the bare name: "clNavy" becomes "Navy".
    if (colorText.startsWith(QLatin1String("cl")))
        return colorText.mid(2);
    return ColorToHTML(StringToColor(colorText));
}

bool IsCtrlDown()
{
    return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
}

bool IsShiftDown()
{
    return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
}

bool IsAltDown()
{
    return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier;
}

namespace {

// `count` numbers, each uniform over 35..131, written in decimal and joined; the first
// `count` characters are kept. Every number has two or three digits and starts with 3..9
// or 1, so the result never starts with 0 or 2.
QString randomDigits(int count)
{
    QString joined;
    for (int i = 0; i < count; ++i)
        joined += QString::number(35 + QRandomGenerator::global()->bounded(97));
    return joined.left(count);
}

} // namespace

QString RandomHtmName()
{
    return randomDigits(8) + QStringLiteral(".htm");
}

QString RandomName()
{
    return randomDigits(10);
}

void ShowNotImplemented()
{
    MsgBox::error(QCoreApplication::translate("TMainForm", "Funkce zatím není implementována."));
}

QString SaveFailedText(const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate("TMainForm", "Soubor %1 nelze uložit: %2").arg(fileName, reason);
}

QString DefaultEditorFontFamily()
{
    const QString courier = QStringLiteral("Courier New");
    if (QFontDatabase::families().contains(courier, Qt::CaseInsensitive))
        return courier;
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
}

QFont ResolvedFont(const QFont &font)
{
    const QFontInfo shown(font);
    QFont resolved = font;
    // Emptying the family list first leaves the family the system showed as the font's only
    // family.
    resolved.setFamilies({});
    resolved.setFamily(shown.family());
    resolved.setPointSizeF(shown.pointSizeF());
    resolved.setStyleName(shown.styleName());
    return resolved;
}

bool ChooseFont(QFont &font, QWidget *parent)
{
    const QFont start = ResolvedFont(font);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, parent);
    if (!ok)
        return false;
    const QFontInfo was(start);
    const QFontInfo is(chosen);
    // Point size is compared in whole points, so OK on the unchanged start font returns false.
    if (is.family() == was.family() && is.styleName() == was.styleName() && chosen.pointSize() == start.pointSize()
        && chosen.underline() == start.underline() && chosen.strikeOut() == start.strikeOut())
        return false;
    font = chosen;
    return true;
}
