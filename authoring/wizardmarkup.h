#pragma once

#include "colortable.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The blocks the table, select and list wizards insert, built without widgets. Each block is
// a list of lines, every line ended by CR LF. Tag names pass through the tag case; texts the
// user typed (cells, items, the caption, colour and file values) stay as typed.
namespace WizardMarkup {

struct TableParams {
    QString upperTags = QStringLiteral("FALSE"); // tag case option ("TRUE": upper case)
    QString hexColors = QStringLiteral("FALSE"); // colours always as "#rrggbb" when "TRUE"
    QString indent = QStringLiteral("\t");       // one indent step
    QString border = QStringLiteral("0");
    QString caption;
    QString align;
    QString cellSpacing;
    QString cellPadding;
    QString width; // passed through the tag case like the tags
    // Silver means "not chosen": no attribute is written for it.
    TColor background = Colors::clSilver;
    TColor borderColor = Colors::clSilver;
    TColor borderDark = Colors::clSilver;
    TColor borderLight = Colors::clSilver;
    QString backgroundPicture;
    // Rows of cell texts in display order; an empty text becomes "&nbsp;". A row shorter
    // than the widest row is filled with empty cells.
    QVector<QStringList> cells;
    int headerRows = 0; // rows 1..headerRows are header cells
    int headerCols = 0; // columns 1..headerCols are header cells
};

// Raises EConvertError when a chosen colour has no HTML form (cannot happen for colours
// picked from the grid or the colour dialog).
QString BuildTableMarkup(const TableParams &p);

struct SelectParams {
    QString upperTags = QStringLiteral("FALSE");
    QString name;
    QString size;
    bool multiple = false;
    QString optionCount = QStringLiteral("0"); // as typed; leading blanks allowed
};

// Raises EConvertError when the option count is not a whole number (only blanks included);
// exactly "0" needs no conversion and writes no option.
QString BuildSelectMarkup(const SelectParams &p);

struct ListParams {
    QString upperTags = QStringLiteral("FALSE");
    bool ordered = true;
    QStringList items; // an empty text gives an empty item
};

QString BuildListMarkup(const ListParams &p);

// The whole page skeleton of the new-page wizard. Texts are written as typed (title,
// background file name, margins, refresh values: no case change, no escaping); the font
// list and size follow the tag case. Each keyword or description line stands for one line
// of its memo; a memo with no line writes no meta line.
struct PageParams {
    QString upperTags = QStringLiteral("FALSE");
    QString hexColors = QStringLiteral("FALSE");
    QString docType; // the whole document type line; empty: none
    QString title;
    QString refresh;    // refresh delay; no refresh line without it
    QString refreshUrl; // refresh target, used only with a delay
    QStringList keywords;
    QStringList description;
    // Each colour writes its attribute only when it differs from the value given here.
    TColor background = Colors::clWhite; // silver writes no BGCOLOR
    TColor text = Colors::clBlack;
    TColor link = Colors::clBlue;
    TColor visitedLink = Colors::clPurple;
    TColor activeLink = Colors::clRed;
    QString backgroundPicture;
    bool fixedBackground = false;
    QString topMargin;
    QString leftMargin;
    // Comma-separated font names; the comma that adding a font from the list leaves at the
    // end is dropped. Without fonts the size writes nothing.
    QString fontFace;
    QString fontSize;
};

QString BuildPageMarkup(const PageParams &p);

// The choices the wizard offers for the document type and the font size.
QStringList DocTypeEntries();
QStringList FontSizeEntries();

} // namespace WizardMarkup
