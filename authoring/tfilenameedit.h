#pragma once

#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <functional>

// A file-name edit with a browse button. The text changes are reported (Change), and so is a
// finished name (Finished), which a dialog may turn into a relative link: a name typed by hand
// is finished only when the field is left or Return pressed, since a link made of half a path
// ("/" alone, "/ho") is no link to anything. The focus arriving reports nothing: a dialog that
// acted on it would act on every return of the focus, also from its own message box.
class TFilenameEdit : public QWidget
{
    Q_OBJECT
public:
    explicit TFilenameEdit(bool pictures, QWidget *parent = nullptr);

    QString text() const { return m_edit->text(); }
    // Setting the text it already has reports no change; another text is finished at once.
    void setText(const QString &text);
    // Reports a typed name that was not reported yet as finished: for a dialog confirmed
    // while the focus stays in the field (a button's access key).
    void commit();
    QLineEdit *lineEdit() const { return m_edit; }
    QString DialogTitle;
    QString Filter;

    // Browsing: the picture dialog with a preview for pictures, else a plain file dialog.
    // Tests replace the dialog with a hook (empty result: cancelled).
    using BrowseHook = std::function<QString(const TFilenameEdit *edit)>;
    static void setBrowseHook(BrowseHook hook);
    void browse();

signals:
    // Every change of the text, typed or set.
    void Change();
    void Finished();

private:
    QLineEdit *m_edit;
    QToolButton *m_button;
    bool m_pictures;
    bool m_typed = false;
};

// The picture-open dialog: a non-native file dialog with a small preview of the selected
// picture beside the list. Returns the chosen file, or empty when cancelled.
QString openPictureDialog(QWidget *parent, const QString &title, const QString &filter, const QString &folder);
