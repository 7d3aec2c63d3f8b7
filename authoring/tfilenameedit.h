#pragma once

#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <functional>

// A file-name edit with a browse button. The text changes and the focus arriving are reported
// (Change, Enter) so the dialog can turn the name into a relative link.
class TFilenameEdit : public QWidget
{
    Q_OBJECT
public:
    explicit TFilenameEdit(bool pictures, QWidget *parent = nullptr);

    QString text() const { return m_edit->text(); }
    // Setting the text it already has reports no change.
    void setText(const QString &text);
    QLineEdit *lineEdit() const { return m_edit; }
    QString DialogTitle;
    QString Filter;

    // Browsing: the picture dialog with a preview for pictures, else a plain file dialog.
    // Tests replace the dialog with a hook (empty result: cancelled).
    using BrowseHook = std::function<QString(const TFilenameEdit *edit)>;
    static void setBrowseHook(BrowseHook hook);
    void browse();

signals:
    void Change();
    void Enter();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    QLineEdit *m_edit;
    QToolButton *m_button;
    bool m_pictures;
};

// The picture-open dialog: a non-native file dialog with a small preview of the selected
// picture beside the list. Returns the chosen file, or empty when cancelled.
QString openPictureDialog(QWidget *parent, const QString &title, const QString &filter, const QString &folder);
