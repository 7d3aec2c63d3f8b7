#pragma once

#include <QDialog>

class QLabel;
class QScrollArea;
class QStatusBar;
class TFormPlacement;
class TMainForm;

// Shows what the clipboard holds (text as text, a picture as a picture) and follows every
// change while open. Its placement is kept in the registry under the program's key, "Options".
class TfrmClipBoard : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmClipBoard(TMainForm *mainForm, QWidget *parent = nullptr);

    QScrollArea *ClipboardViewer1 = nullptr;
    QLabel *View = nullptr; // the contents inside the view
    QStatusBar *StatusBar1 = nullptr;
    TFormPlacement *FormPlacement1 = nullptr;

    // Takes the clipboard's current contents.
    void Refresh();
};

// "Obsah &schránky": the clipboard viewer, shown modally, then freed.
void Prohleschrnky1Click(TMainForm *form);
