/*
 * A file-name field made of a line edit and a "..." browse button. Every text change emits Change,
 * but Finished goes out only for a complete name: at once for text set by setText or by browsing,
 * and for hand-typed text only when editing finishes. The `m_typed` flag links the two paths: user
 * edits set it, and commit or setText clear it as they emit. Browsing goes to a test hook if one
 * is set, else to openPictureDialog or a plain non-native file dialog.
 */
#include "tfilenameedit.h"

#include "guarded.h"
#include "picturefile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {
// A function-local static shared by all instances and created on first use; it stays empty until
// setBrowseHook stores one.
TFilenameEdit::BrowseHook &browseHook()
{
    static TFilenameEdit::BrowseHook h;
    return h;
}
} // namespace

TFilenameEdit::TFilenameEdit(bool pictures, QWidget *parent) : QWidget(parent), m_pictures(pictures)
{
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(1);
    m_edit = new QLineEdit(this);
    m_button = new QToolButton(this);
    m_button->setText(QStringLiteral("..."));
    m_button->setFocusPolicy(Qt::NoFocus);
    lay->addWidget(m_edit, 1);
    lay->addWidget(m_button);
    // Focusing the widget puts the focus in the edit.
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, Guarded([this] { emit Change(); }));
    // textEdited fires only for user edits, not setText, so `m_typed` marks hand-typed text alone.
    connect(m_edit, &QLineEdit::textEdited, this, Guarded([this] { m_typed = true; }));
    connect(m_edit, &QLineEdit::editingFinished, this, Guarded(this, &TFilenameEdit::commit));
    connect(m_button, &QToolButton::clicked, this, Guarded(this, &TFilenameEdit::browse));
}

void TFilenameEdit::setText(const QString &text)
{
    // The same text again reports neither Change nor Finished.
    if (m_edit->text() == text)
        return;
    m_edit->setText(text);
    // Cleared before emitting so a later editingFinished does not report the same text a second
    // time.
    m_typed = false;
    emit Finished();
}

void TFilenameEdit::commit()
{
    if (!m_typed)
        return;
    m_typed = false;
    emit Finished();
}

void TFilenameEdit::setBrowseHook(BrowseHook hook)
{
    browseHook() = std::move(hook);
}

void TFilenameEdit::browse()
{
    QString chosen;
    // The hook takes precedence over both dialogs.
    if (browseHook()) {
        chosen = browseHook()(this);
    } else if (m_pictures) {
        chosen = openPictureDialog(this, DialogTitle, Filter, QDir::currentPath());
    } else {
        chosen = QFileDialog::getOpenFileName(this, DialogTitle, QDir::currentPath(), Filter, nullptr, QFileDialog::DontUseNativeDialog);
    }
    // An empty result means cancelled and leaves the text as it was.
    if (!chosen.isEmpty())
        setText(chosen);
}

QString openPictureDialog(QWidget *parent, const QString &title, const QString &filter, const QString &folder)
{
    QFileDialog dlg(parent, title, folder, filter);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    auto *preview = new QLabel(&dlg);
    preview->setObjectName(QStringLiteral("picturePreview"));
    preview->setFixedSize(160, 160);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The preview goes only where the dialog's layout is a grid: a new column to the right, from
    // row 1 down through rowCount()-1 rows.
    if (auto *grid = qobject_cast<QGridLayout *>(dlg.layout()))
        grid->addWidget(preview, 1, grid->columnCount(), grid->rowCount() - 1, 1);
    QObject::connect(&dlg, &QFileDialog::currentChanged, preview, Guarded([preview](const QString &path) {
        QImage img;
        // The isFile check keeps folders out; a failed load clears the preview.
        if (QFileInfo(path).isFile() && PictureFile::load(path, img)) {
            // Four pixels less than the 160-pixel label leaves room for the frame. A 400×200
            // picture shrinks to 156×78, while a smaller one is shown unscaled.
            const QSize box = preview->size() - QSize(4, 4);
            QPixmap pm = QPixmap::fromImage(img);
            if (pm.width() > box.width() || pm.height() > box.height())
                pm = pm.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            preview->setPixmap(pm);
        } else {
            preview->clear();
        }
    }));
    // Cancel, or acceptance with nothing selected, returns empty.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().constFirst();
}
