#include "orvaneoptions.h"

#include "tinifile.h"

namespace {

const QString kSection = QStringLiteral("Options");
const QString kTrue = QStringLiteral("TRUE");
const QString kFalse = QStringLiteral("FALSE");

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
    auto flag = [&ini](const char *key, bool &option) {
        option = ini.ReadString(kSection, QLatin1String(key), option ? kTrue : kFalse).toUpper() == kTrue;
    };
    auto integer = [&ini](const char *key, int &option) { option = ini.ReadInteger(kSection, QLatin1String(key), option); };
    auto text = [&ini](const char *key, QString &option) { option = ini.ReadString(kSection, QLatin1String(key), option); };

    text("edtOpenSlozka_Text", o.OpenFolder);
    flag("chkUPPER_Checked", o.UpperTags);
    flag("chkHTMLCOLOR_Checked", o.HexColors);
    integer("rdP_DIV_ItemIndex", o.AlignTagKind);
    flag("chkCENTER_Checked", o.UseCenterTag);
    flag("chkODST_Checked", o.CloseParagraphs);
    flag("chkUKLADAT_Checked", o.SaveBeforePreview);
    // The number of blanks is read only when blanks are chosen; the dialog shows 3 at first.
    if (const int choice = ini.ReadInteger(kSection, QStringLiteral("rgBLOKY_ItemIndex"), 0); choice != 0)
        o.IndentText = IndentStep(choice, ini.ReadInteger(kSection, QStringLiteral("Edit2_Text"), 3));
    text("edtLOMITKO_Text", o.LinkSlash);
    flag("chkPodleHTML_Checked", o.NewFromTemplate);
    integer("HotKey1_HotKey", o.TrayHotKey);
    return o;
}

QString MarkupFlag(bool on)
{
    return on ? kTrue : kFalse;
}
