#include "ftplistparser.h"

#include <QList>

namespace {

constexpr QChar Blank = u' ';

// The text with every run of blanks collapsed to one blank.
QString collapseBlanks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool previousBlank = false;
    for (const QChar c : text) {
        if (c == Blank) {
            if (previousBlank)
                continue;
            previousBlank = true;
        } else {
            previousBlank = false;
        }
        out.append(c);
    }
    return out;
}

bool isMonthAbbreviation(QStringView field)
{
    static const char *const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (const char *month : Months) {
        if (field.compare(QLatin1String(month), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isAsciiDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}

bool isDayNumber(QStringView field)
{
    if (field.size() > 2 || !isAsciiDigits(field))
        return false;
    const int day = field.toInt();
    return day >= 1 && day <= 31;
}

// "hh:mm" (the hour may have one digit) or a four-digit year.
bool isTimeOrYear(QStringView field)
{
    if (field.size() == 4 && isAsciiDigits(field))
        return true;
    const qsizetype colon = field.indexOf(u':');
    return colon >= 1 && colon <= 2 && field.size() - colon == 3 && isAsciiDigits(field.left(colon))
        && isAsciiDigits(field.mid(colon + 1));
}

// Where the name of a UNIX-style line begins: the first character that is not a blank after
// the date, the first three fields from field 3 on that read as a month abbreviation, a day
// and a time or a year. The date stands after the size whatever comes before it (a group
// column or none, a "[" rights field, an owner with blanks), and a name may hold blanks:
// so the date, not a field count and not the last blank, marks where the name begins.
// The end of the line when nothing follows the date; -1 when no such date is found (a
// listing in another language or layout).
qsizetype unixNameStart(const QString &line)
{
    QList<QStringView> fields;
    QList<qsizetype> ends;
    qsizetype i = 0;
    const qsizetype size = line.size();
    while (i < size) {
        while (i < size && line.at(i) == Blank)
            ++i;
        const qsizetype start = i;
        while (i < size && line.at(i) != Blank)
            ++i;
        if (i > start) {
            fields.append(QStringView(line).mid(start, i - start));
            ends.append(i);
        }
    }
    for (qsizetype f = 3; f + 2 < fields.size(); ++f) {
        if (isMonthAbbreviation(fields.at(f)) && isDayNumber(fields.at(f + 1)) && isTimeOrYear(fields.at(f + 2))) {
            // A line that ends with its date names nothing (it is not the time's entry).
            if (f + 3 == fields.size())
                return size;
            qsizetype start = ends.at(f + 2);
            while (start < size && line.at(start) == Blank)
                ++start;
            return start;
        }
    }
    return -1;
}

bool parseUnixStyle(const QString &line, QString &name, QString &size, QString &date, bool &isFolder)
{
    if (line.isEmpty())
        return false;
    name = ExtractUnixName(line);
    switch (line.at(0).unicode()) {
    case u'-':
    case u'f':
        isFolder = false;
        break;
    case u'd':
    case u'l':
        isFolder = true;
        break;
    default:
        return false; // the "total" line and anything that is not an entry
    }
    const QString field1 = GetField(line, 1);
    if (field1.isEmpty() || name.isEmpty())
        return false; // fewer than three fields, or nothing before a "->"

    if (field1.startsWith(u'[')) {
        // A rights field such as "[RWCEAFMS]" stands where the link count stands, and no
        // group column follows the owner.
        size = GetField(line, 3);
        date = GetField(line, 4) + Blank + GetField(line, 5) + Blank + GetField(line, 6);
    } else {
        size = GetField(line, 4);
        date = GetField(line, 5) + Blank + GetField(line, 6) + Blank + GetField(line, 7);
    }
    return true;
}

bool parseVms(const QString &input, QString &name, QString &size, QString &date, bool &isFolder,
              QString &keptLine)
{
    QString line = input;
    const bool continued = !keptLine.isEmpty();
    if (continued) {
        line.prepend(keptLine);
        keptLine.clear();
    }
    if (!line.contains(u';'))
        return false;
    name = GetField(line, 0);
    if (name.isEmpty()) {
        // A name too long for its column stands alone on the line; its data follow on the
        // next line. An entry wraps onto two lines at most: a continued line that still
        // yields no name is dropped instead of kept again, so one odd line cannot swallow
        // the rest of the listing (nor make the kept text grow with every line).
        if (!continued)
            keptLine = line;
        return false;
    }
    const qsizetype semicolon = name.indexOf(u';');
    if (semicolon < 0)
        return false; // the ";" stands later in the line: not a file name with a version
    name.truncate(semicolon);
    const qsizetype dir = name.indexOf(QLatin1String(".DIR"));
    isFolder = dir >= 0;
    if (isFolder)
        name.truncate(dir);
    if (name.isEmpty())
        return false; // ";1" or ".DIR;1" alone names nothing
    size = GetField(line, 1);
    date = GetField(line, 2) + Blank + GetField(line, 3);
    return true;
}

bool parseVm(const QString &line, QString &name, QString &size, QString &date, bool &isFolder)
{
    name = GetField(line, 0) + u'.' + GetField(line, 1);
    size = GetField(line, 3);
    date = GetField(line, 6) + Blank + GetField(line, 7);
    isFolder = false;
    return true;
}

bool parseVmVps(const QString &line, QString &name, QString &size, QString &date, bool &isFolder)
{
    if (line.contains(u'=') || line.contains(QLatin1String("totals:"))
        || line.contains(QLatin1String(" rf trks")) || line.contains(QLatin1String("track limit")))
        return false;
    // Name and type, as under VM.
    name = GetField(line, 0) + u'.' + GetField(line, 1);
    size = GetField(line, 2);
    date = GetField(line, 7) + Blank + GetField(line, 6);
    isFolder = false;
    return true;
}

} // namespace

QString GetField(const QString &text, int n)
{
    const QString collapsed = collapseBlanks(text);
    qsizetype start = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype blank = collapsed.indexOf(Blank, start);
        if (blank < 0)
            return QString();
        start = blank + 1;
    }
    const qsizetype end = collapsed.indexOf(Blank, start);
    if (end < 0)
        return QString();
    return collapsed.mid(start, end - start);
}

QString ExtractUnixName(const QString &line)
{
    constexpr qsizetype MaxNameLength = 999;
    // With a date found, the name is the rest of the line after it, taken as it came;
    // without one, the last word as ever.
    const qsizetype nameStart = unixNameStart(line);
    QString text = nameStart >= 0 ? line.mid(nameStart) : line;
    const qsizetype arrow = text.indexOf(QLatin1String("->"));
    if (arrow >= 0)
        text.truncate(arrow);
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == Blank)
        --end;
    text.truncate(end);
    if (nameStart >= 0)
        return text.left(MaxNameLength);
    const qsizetype blank = text.lastIndexOf(Blank);
    return text.mid(blank + 1, MaxNameLength);
}

bool ParseListLine(TFTPServerType serverType, const QString &line, QString &name, QString &size,
                   QString &date, bool &isFolder, QString &keptLine)
{
    switch (serverType) {
    case ftpstDefault:
    case ftpstUNIX:
    case ftpstULTRIX:
    case ftpstU5000:
    case ftpstSINTFTPD:
        return parseUnixStyle(line, name, size, date, isFolder);
    case ftpstVmsMultinet:
    case ftpstVmsUcx:
        return parseVms(line, name, size, date, isFolder, keptLine);
    case ftpstVM:
        return parseVm(line, name, size, date, isFolder);
    case ftpstVMVPS:
        return parseVmVps(line, name, size, date, isFolder);
    case ftpstAutoDetect:
    case ftpstMVS:
    case ftpstMacFtpd:
    case ftpstClix:
    case ftpstQVT:
    case ftpstNCSA:
    case ftpstChameleon:
        break;
    }
    return false; // no format known for this system (or a value outside the enumeration)
}
