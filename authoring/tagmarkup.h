#pragma once

#include "colortable.h"

#include <QString>

// Markup of the tag commands, without widgets: tag case, the fixed markup of the tag tool
// buttons and "&HTML" menu items, colour texts, dropped files and the tag boundary search.
// Every builder returns the text that replaces the editor's selection and where the caret
// goes afterwards, so the commands themselves only read the selection and apply the result.
namespace TagMarkup {

// The options the commands read, as the main window holds them ("TRUE"/"FALSE" strings,
// compared exactly with "TRUE").
struct TagOptions {
    QString upperTags = QStringLiteral("FALSE");
    QString useCenterTag = QStringLiteral("TRUE");
    QString closeParagraphs = QStringLiteral("TRUE");
    QString hexColors = QStringLiteral("FALSE");
    int alignTagKind = 0; // 0 paragraph, 1 division
    QString linkSlash = QStringLiteral("/");
};

// The text that replaces the selection and what happens after the insertion:
// caret < 0: the inserted text stays selected; otherwise the caret goes to insertion start +
// caret (positions, a line break counting one) and, when selectLength > 0, that many
// positions from there are selected.
struct Insertion {
    QString text;
    int caret = -1;
    int selectLength = 0;
};

// ASCII letters upper-cased when the option is exactly "TRUE", else lower-cased; every other
// character (accented letters included) stays as it is.
QString TagCase(const QString &s, const QString &upperTags);
// TagCase applied only outside double-quoted values; a double quote toggles the state before
// it is copied, so after an unbalanced quote the rest of the text stays unchanged.
QString ApplyTagCase(const QString &s, const QString &upperTags);

// Forward: the first ">" at or after pos (up to the last character), else -1.
// Backward: the nearest "<" at or before pos that is not followed by "/", else -1.
int FindTagBoundary(const QString &text, int pos, bool forward);

// "<X>" SEL "</X>", caret after the opening tag (headings, TABLE, TR, TD, CAPTION).
Insertion pairInsertion(const QString &tag, const QString &sel, const TagOptions &o);
// <font size="+1"> / <font size="-1"> around the selection, caret after the opening tag.
Insertion fontSizeInsertion(bool bigger, const QString &sel, const TagOptions &o);
Insertion brInsertion(const TagOptions &o);
Insertion nbspInsertion();
// Paragraph or division aligned "LEFT" (the value keeps its case).
Insertion paragraphInsertion(const QString &sel, const TagOptions &o);
// <center> or <div align="CENTER"> around the selection.
Insertion centerInsertion(const QString &sel, const TagOptions &o);
// The definition-list skeleton; the caret goes after the first "<dt>".
Insertion definitionListInsertion(const TagOptions &o);
// The ASP snippet for the digit "1" to "5"; an unknown digit inserts nothing (empty text).
Insertion aspInsertion(QChar digit);
// <input type="X">; the caret goes before the closing quote and ">".
Insertion inputInsertion(const QString &type, const TagOptions &o);
// The colour panels: the colour as the forms store it, written as the colours option says.
QString colorPanelText(TColor color, const TagOptions &o);
// A file dropped from the file panel: an img tag for ".jpg"/".gif" (any case), else a link.
// The inserted text stays selected.
Insertion droppedFileInsertion(const QString &fileName, const TagOptions &o);
// Text with "^" standing for the selection (the first "^" only); the text stays selected.
Insertion vlozitHtmlInsertion(const QString &text, const QString &sel);

} // namespace TagMarkup
