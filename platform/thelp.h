#pragma once

#include <QString>

class QWidget;

// The help of the programs: HTML pages in the folder "HELP" of the program folder, shown in
// a help window. "index.htm" is the contents page; a help context n is the page
// "ctx<n>.htm". A missing page is reported in the help window itself.
namespace WinHelp {

QString helpFolder();
QString contentsPage();
QString contextPage(int context);

void showContents();
void showContext(int context);
// The page the help window was last asked to show, or empty when it is not open.
QString shownPage();

// F1 anywhere in the window shows the page of its help context (kept as the window's
// "helpContext" property).
void bindHelpKey(QWidget *window, int context);

} // namespace WinHelp
