#pragma once

#include "tagbuilder.h"
#include "tagdefinition.h"
#include "tagmarkup.h"

#include <QObject>

#include <functional>

class TfrmTAGEDIT;
class QImage;
class QLabel;
class QWidget;

// Fills the host dialog with the controls of a definition file, prefills them from the
// attributes of the selected tag, runs their events while the dialog is open and reads
// their values when it has closed. Companion controls are found by name, whatever the case.
class TTagDialogBuilder : public QObject
{
    Q_OBJECT
public:
    struct Context {
        std::function<TagMarkup::TagOptions()> options;
        // The local file panel's folder, ending in "/": relative links are made against it
        // and relative picture names resolved in it.
        std::function<QString()> filePanelFolder;
    };

    TTagDialogBuilder(TfrmTAGEDIT *dialog, Context context, QObject *parent = nullptr);

    // Creates the controls inside GroupBox1.
    void build(const TagDefinition::Definition &definition, const QString &existingAttributes);
    // The values in the order the controls were created (named, value-bearing controls only).
    QList<TagBuilder::ControlValue> values() const;

    // Event handlers of the created controls. The file-name handlers run when the user has
    // chosen a file or finished typing its name, never when a field gets the focus: the
    // picture's size goes into the size fields only when the user chooses a picture.
    void FileNameChange(QWidget *sender);
    void PictureNameChange(QWidget *sender);
    void PanelZmenaBarvy(QWidget *sender);
    void BarvaPanelOpen(QWidget *sender);

    // A control of the dialog by name, without regard to letter case.
    QWidget *findControl(const QString &name) const;

private:
    // Labels grow to their texts (their column moves what stands right of it), and the
    // frame and the dialog to the controls, so that nothing is cut with this desktop's fonts.
    void fitToFonts();
    void focusFirstField();
    void showPrefilledPicture();
    static void showPicture(QLabel *view, const QImage &image);
    QWidget *createControl(const TagDefinition::ControlLine &line, const QString &prefill);
    QString folder() const;

    TfrmTAGEDIT *m_dialog;
    Context m_context;
    QList<TagDefinition::ControlLine> m_lines;
};

// The text of a control that has one (edit, combo box, file-name edit); empty otherwise.
QString controlText(const QWidget *w);
void setControlText(QWidget *w, const QString &text);
