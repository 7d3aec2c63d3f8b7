#pragma once

#include <QList>
#include <QString>

// Tag definition files ("HTML/<TAG>.TAG"): INI text describing a per-tag dialog.
//
// [Global]   Height, Width (dialog size, defaults 200 x 260), Tagname (caption text),
//            Syntaxe (the tag template, e.g. <IMG SRC="xsrc" ALT="xalt">)
// [OBJEKTY]  Objekt1, Objekt2 ... one control line each, read until the first missing or
//            empty key: type|name|text|top|left|height|width
namespace TagDefinition {

// The twelve control kinds (type words match in any letter case).
enum class Kind { Unknown, Label, Bevel, Edit, ComboBox, Memo, ColorGrid, CheckBox, FileName, PictureName, FontCombo, Image, BarvaPanel };

Kind kindOf(const QString &typeWord);

struct ControlLine {
    QString type; // as written
    Kind kind = Kind::Unknown;
    QString name;
    QString text;
    int top = 0;
    int left = 0;
    int height = 0; // 0: the control's default size
    int width = 0;
};

struct Definition {
    int height = 200;
    int width = 260;
    QString tagName;
    QString syntax;
    QList<ControlLine> controls; // only lines of a known kind, in file order
};

// The names the host dialog already uses; a control may not take them (any letter case).
inline const char *const kHostNames[] = {"GroupBox1", "btnOK", "btnStorno"};

// Cuts one control line. Raises EConvertError "'%s' is not a valid integer value" for a top or
// left that is no integer (a missing field reads as empty), and for a height or width that is
// neither empty nor an integer.
ControlLine parseControlLine(const QString &line);

// Reads a definition file (a missing file reads as empty). Raises EConvertError for a number
// that is no integer, and Exception for an invalid name ("'%s' is not a valid component name")
// or a name used twice ("A component named %s already exists"). A damaged file never yields
// a half-read definition.
Definition load(const QString &fileName);

// A valid identifier: a letter or "_" first, then letters, digits and "_" (ASCII).
bool isValidIdent(const QString &name);

// A name read from a document that may name a definition file: letters, digits, "!", "_",
// "-" only, so it can never steer the path outside the folder.
bool isSafeTagName(const QString &name);
// The definition file of a tag below the program folder ("HTML/" + name + ".TAG", found
// whatever the letter case), or empty when the name is not safe or no visible, readable
// regular file of that name exists.
QString definitionFile(const QString &appDir, const QString &tagName);

// The three pieces of a template.
struct Template {
    QString head;       // up to and including the first blank ("<IMG ")
    QString attributes; // between the first blank and the first ">"
    QString tail;       // from the first "</" to the end
};
Template splitTemplate(const QString &syntax);

// The attributes of the tag in a selection: after its first blank up to the first ">" after
// that, with one blank appended; a single blank when no ">" follows; empty when the
// selection holds no blank.
QString existingAttributes(const QString &selection);

// One attribute of a tag as written: name, value (quotes removed) and the text it spans.
struct Attribute {
    QString name;
    QString value;
    bool hasValue = false; // written with "="
    QString text;          // as written, for keeping it unchanged
};
// Splits attribute text into attributes: a quoted value may hold blanks and ">", blanks may
// stand around "=", an unterminated quote runs to the end.
QList<Attribute> parseAttributes(const QString &text);

// The prefill of a control: the value of the attribute whose whole name equals `name`
// ("_" standing for "-") without regard to case; double quotes and CR removed. An attribute
// written without "=" gives its own name (so a check box finds it). Empty when absent.
QString GetAttributeValue(const QString &attributes, const QString &name);

// The attribute a control reads: its name without the first character; a colour panel drops
// a leading "_" first. A check box reads the attribute it writes: its whole name.
QString attributeNameOf(const ControlLine &control);

// A file name relative to the folder of a base name (which ends in "/"). A name that is
// already relative, or a URL, comes back unchanged. The result uses "/", or "\" when
// linkSlash is exactly "\".
QString RelativeLink(const QString &base, const QString &fileName, const QString &linkSlash);

} // namespace TagDefinition
