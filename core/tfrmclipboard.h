#pragma once

#include <QDialog>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QStatusBar;
class ClipboardTextReader;
class TFormPlacement;
class TMainForm;
class TextLinesView;

// Shows what the clipboard holds (text as text, a picture as a picture) and follows every
// change while open. Its placement is kept in the registry under the program's key, "Options".
// Text of any size shows without holding the window: it is read away from the window's thread
// when another program holds it, and its view lays out only the rows in sight.
class TfrmClipBoard : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmClipBoard(TMainForm *mainForm, QWidget *parent = nullptr);

    // The view: the text, or a picture in a scroll area.
    QStackedWidget *ClipboardViewer1 = nullptr;
    TextLinesView *TextView = nullptr;
    QScrollArea *PictureArea = nullptr;
    QLabel *Picture = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    TFormPlacement *FormPlacement1 = nullptr;

    // Takes the clipboard's current contents; text shows when it has been read.
    void Refresh();

private:
    void ShowText(const QString &text);
    void ShowPicture(); // the picture on the clipboard

    ClipboardTextReader *m_reader = nullptr;
};

// "Obsah &schránky": the clipboard viewer, shown modally, then freed.
void Prohleschrnky1Click(TMainForm *form);
