#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Template files "*.spd" of the side panel. No widgets here; the template panels build their
// pages and trees from these values.
//
// File layout (windows-1250, CR LF or LF lines):
//   line 1: "<anything>=<group image>|<entry image>"
//   a line not starting with TAB: a group, caption trimmed of characters 0..32
//   "\t<caption>\t<template text>": an entry of the group above; further TABs in the text
//   stand for line breaks; a line with a single TAB has an empty caption.
namespace SpeedPanel {

// The page caption of a template file name: without its first two characters (they only
// order the pages) and from the first "." on, first ASCII letter upper-cased:
// "01zaklad.spd" gives "Zaklad".
QString pageCaption(const QString &fileName);

// The template files of a folder in page order: names sorted without regard to case.
QStringList templateFiles(const QString &folder);

struct Node {
    bool group = false;
    QString caption;
    QString text; // empty for a group
};

struct Page {
    int groupImage = 0;
    int entryImage = 0;
    QList<Node> nodes; // in file order; an entry belongs to the last group before it
};

// False with the reason when the header holds no "=" number "|" number. An entry before the
// first group stands at the top level.
bool parse(const QByteArray &bytes, Page &page, QString *error);

// What a template text does.
struct Action {
    enum Kind { Insert, OpenDocument, Shell };
    Kind kind = Insert;
    QString target; // the file or what the shell starts (OpenDocument, Shell)
    QString prefix; // Insert: the part before the first "^" (all of it without one)
    QString suffix; // Insert: the part after the first "^"
};
// "@!" anywhere: start through the shell what follows it; else "@@": open the file named
// after it; else "^" splits the text around the selected text.
Action action(const QString &text);

// The text that replaces the selection, and where the caret goes.
struct Insertion {
    QString text;
    // The text held TABs (from the template or the selection), now line breaks: it stays
    // selected and no caret is placed.
    bool leaveSelected = false;
    // Otherwise the caret goes this many positions after the insertion point: after the
    // prefix, where the selected text begins.
    int caretOffset = 0;
};
Insertion insertion(const QString &prefix, const QString &suffix, const QString &selected);

} // namespace SpeedPanel
