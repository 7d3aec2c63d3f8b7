#pragma once

#include <QString>

// Markup of the rollover images, without widgets: the linked picture that swaps under the
// mouse, its preload call in the body tag, and where the rollover script goes in a document.
// Texts are searched as the editor holds them: one position per character, a line break
// counting one.
namespace RolloverMarkup {

// What the rollover dialog asks for.
struct RolloverParams {
    QString image;         // the normal picture (OBR1)
    QString rolloverImage; // the picture shown under the mouse (OBR2)
    QString name;          // the picture's name in the page
    QString link;          // the link target
    bool preload = true;   // register the rollover picture in the body's onLoad
};

// A text to insert at a position of the document; position -1: nothing to insert.
struct TextInsertion {
    int position = -1;
    QString text;
};

// The linked picture. Only the link passes through the tag case (upper-cased when the option
// is exactly "TRUE", else lower-cased); tag names, the name and the paths stay as written.
// Values are inserted as typed, without escaping: an apostrophe in a path ends up inside the
// script call. `number` is the random name shared with the preload call.
QString RolloverLink(const RolloverParams &params, const QString &number, const QString &upperTags);

// « onLoad="OV_preloadImages('OBR2','#N')"» (with its leading blank).
QString NewPreloadAttribute(const QString &rolloverImage, const QString &number);
// «;OV_preloadImages('OBR2','#N')», appended to an existing preload attribute.
QString AddedPreloadCall(const QString &rolloverImage, const QString &number);

// Where the preload of one rollover goes in the document's text:
// - no "<body" (any case), or no ">" after it: nothing;
// - a body tag that holds onLoad="OV_preloadImages( (any case): the added call after the
//   first "')"" that follows it inside the tag, between ")" and the closing double quote;
//   when the tag holds no "')"" there, nothing;
// - any other body tag: the new attribute directly before its ">".
TextInsertion PreloadInsertion(const QString &text, const QString &rolloverImage, const QString &number);

// The start of the first "</head>" in any case, or -1.
int ScriptPosition(const QString &text);
// The script file's text as lines, each followed by CR LF (a last line without a break gets
// one; an empty file gives nothing).
QString ScriptText(const QString &fileText);

} // namespace RolloverMarkup
