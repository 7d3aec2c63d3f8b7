#include "orvaneoptions.h"

#include "tformstorage.h"
#include "tinifile.h"

#include <iterator>

namespace {

const QString kSection = QStringLiteral("Options");
const QString kTrue = QStringLiteral("TRUE");
const QString kFalse = QStringLiteral("FALSE");

// Each option that a key of its own holds, beside that key: the one table that both reading
// and writing go by, so that an option is never written under another key than it is read from.
struct StoredOption {
    const char *key;
    OrvaneOptionMember member;
};

const StoredOption kStoredOptions[] = {
    {"edtOpenSlozka_Text", &OrvaneOptions::OpenFolder},
    {"chkPodleHTML_Checked", &OrvaneOptions::NewFromTemplate},
    {"HotKey1_HotKey", &OrvaneOptions::TrayHotKey},
    {"chkUPPER_Checked", &OrvaneOptions::UpperTags},
    {"chkHTMLCOLOR_Checked", &OrvaneOptions::HexColors},
    {"chkODST_Checked", &OrvaneOptions::CloseParagraphs},
    {"rdP_DIV_ItemIndex", &OrvaneOptions::AlignTagKind},
    {"chkCENTER_Checked", &OrvaneOptions::UseCenterTag},
    {"chkUKLADAT_Checked", &OrvaneOptions::SaveBeforePreview},
    {"edtLOMITKO_Text", &OrvaneOptions::LinkSlash},
};

template <class... F> struct Overloaded : F... {
    using F::operator()...;
};
// Spelled out: clang before version 17 deduces no aggregate's template arguments.
template <class... F> Overloaded(F...) -> Overloaded<F...>;

} // namespace

QString IndentStep(int choice, int blanks)
{
    if (choice == 0)
        return QStringLiteral("\t");
    return blanks > 0 ? QString(blanks, QLatin1Char(' ')) : QString();
}

OrvaneOptions ReadOrvaneOptions(const TIniFile &ini)
{
    OrvaneOptions o;
    for (const StoredOption &stored : kStoredOptions) {
        const QString key = QLatin1String(stored.key);
        std::visit(Overloaded{
                       [&](bool OrvaneOptions::*m) {
                           o.*m = ini.ReadString(kSection, key, o.*m ? kTrue : kFalse).toUpper() == kTrue;
                       },
                       [&](int OrvaneOptions::*m) { o.*m = ini.ReadInteger(kSection, key, o.*m); },
                       [&](QString OrvaneOptions::*m) { o.*m = ini.ReadString(kSection, key, o.*m); },
                   },
                   stored.member);
    }
    // The number of blanks is read only when blanks are chosen; the dialog shows 3 at first.
    if (const int choice = ini.ReadInteger(kSection, IndentChoiceKey(), 0); choice != 0)
        o.IndentText = IndentStep(choice, ini.ReadInteger(kSection, IndentBlanksKey(), 3));
    return o;
}

QString OrvaneOptionKey(OrvaneOptionMember member)
{
    for (const StoredOption &stored : kStoredOptions)
        if (stored.member == member)
            return QLatin1String(stored.key);
    Q_ASSERT_X(false, "OrvaneOptionKey", "an option without a key of its own");
    return QString();
}

QString OrvaneOptionText(const OrvaneOptions &options, OrvaneOptionMember member)
{
    return std::visit(Overloaded{
                          [&](bool OrvaneOptions::*m) { return BoolToStr(options.*m); },
                          [&](int OrvaneOptions::*m) { return QString::number(options.*m); },
                          [&](QString OrvaneOptions::*m) { return (options.*m).trimmed(); },
                      },
                      member);
}

QString IndentChoiceKey()
{
    return QStringLiteral("rgBLOKY_ItemIndex");
}

QString IndentBlanksKey()
{
    return QStringLiteral("Edit2_Text");
}

QString MarkupFlag(bool on)
{
    return on ? kTrue : kFalse;
}
