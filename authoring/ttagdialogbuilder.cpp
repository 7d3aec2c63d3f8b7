#include "ttagdialogbuilder.h"

#include "exception.h"
#include "fieldtext.h"
#include "guarded.h"
#include "mainroutines.h"
#include "msgbox.h"
#include "picturefile.h"
#include "tcolorgrid.h"
#include "tfilenameedit.h"
#include "tfontcombobox.h"
#include "tfrmtagedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

using TagDefinition::Kind;

QString controlText(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *f = qobject_cast<const TFilenameEdit *>(w))
        return f->text();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(w))
        return FieldText(m);
    return QString();
}

void setControlText(QWidget *w, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (e->text() != text)
            e->setText(text);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        c->setEditText(text);
    } else if (auto *f = qobject_cast<TFilenameEdit *>(w)) {
        f->setText(text);
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
        m->setPlainText(text);
    }
}

namespace {
QString unquotedName(QString text)
{
    if (text.startsWith(u'"'))
        text = text.mid(1).chopped(text.size() > 1 ? 1 : 0);
    return text;
}
} // namespace

TTagDialogBuilder::TTagDialogBuilder(TfrmTAGEDIT *dialog, Context context, QObject *parent)
    : QObject(parent), m_dialog(dialog), m_context(std::move(context))
{
}

QString TTagDialogBuilder::folder() const
{
    QString f = m_context.filePanelFolder ? m_context.filePanelFolder() : QDir::currentPath();
    if (!f.isEmpty() && !f.endsWith(u'/'))
        f += u'/';
    return f;
}

QWidget *TTagDialogBuilder::findControl(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    const auto children = m_dialog->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return w;
    }
    return nullptr;
}

void TTagDialogBuilder::build(const TagDefinition::Definition &definition, const QString &existingAttributes)
{
    for (const TagDefinition::ControlLine &line : definition.controls) {
        const QString prefill = line.name.isEmpty() ? QString() : TagDefinition::GetAttributeValue(existingAttributes, TagDefinition::attributeNameOf(line));
        QWidget *w = createControl(line, prefill);
        QWidget *placed = w;
        if (line.kind == Kind::Image) {
            // The picture sits inside its scroll box, which takes the line's geometry.
            while (placed && !qobject_cast<QScrollArea *>(placed))
                placed = placed->parentWidget();
        }
        const QSize hint = placed->sizeHint();
        placed->setGeometry(line.left, line.top, line.width > 0 ? line.width : hint.width(), line.height > 0 ? line.height : hint.height());
        placed->show();
        m_lines.append(line);
    }
    fitToFonts();
    focusFirstField();
    showPrefilledPicture();
}

void TTagDialogBuilder::showPrefilledPicture()
{
    // The picture the tag names shows in the dialog when it can be read; its size, its name
    // and the other fields stay as the tag has them, and a picture that cannot be read is
    // no error here (it may be on a web server, or not made yet).
    auto *view = qobject_cast<QLabel *>(findControl(QStringLiteral("imageview")));
    if (!view)
        return;
    for (const TagDefinition::ControlLine &line : std::as_const(m_lines)) {
        if (line.kind != Kind::PictureName)
            continue;
        const QString name = unquotedName(controlText(findControl(line.name)));
        QImage image;
        if (PictureFile::isGifOrJpgName(name) && PictureFile::load(QDir(folder()).filePath(name), image))
            showPicture(view, image);
        return;
    }
}

void TTagDialogBuilder::showPicture(QLabel *view, const QImage &image)
{
    view->setPixmap(QPixmap::fromImage(image));
    view->resize(image.size());
    if (QWidget *inner = view->parentWidget())
        inner->resize(image.size() + QSize(2, 2));
}

void TTagDialogBuilder::focusFirstField()
{
    // The fields take the focus in the order of their lines, then "O&K" and "Storno"; the
    // first field has it when the dialog opens, so what the user types goes into it.
    QWidget *previous = nullptr;
    const QList<QWidget *> placed = m_dialog->GroupBox1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *w : placed) {
        QWidget *target = w->focusProxy() ? w->focusProxy() : w;
        if (!(target->focusPolicy() & Qt::TabFocus) || !target->isEnabled())
            continue;
        if (previous)
            QWidget::setTabOrder(previous, target);
        else
            target->setFocus();
        previous = target;
    }
    if (previous)
        QWidget::setTabOrder(previous, m_dialog->btnOK);
    QWidget::setTabOrder(m_dialog->btnOK, m_dialog->btnStorno);
}

void TTagDialogBuilder::fitToFonts()
{
    // Measured with the fonts the shown dialog will have.
    m_dialog->ensurePolished();
    QWidget *frame = m_dialog->GroupBox1;
    const QList<QWidget *> placed = frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QList<QLabel *> labels;
    for (QWidget *w : placed)
        if (auto *l = qobject_cast<QLabel *>(w))
            labels << l;
    for (QLabel *l : labels)
        l->resize(l->width(), qMax(l->height(), l->sizeHint().height()));
    // A label column (labels with the same left edge and width) widens by what its widest
    // text lacks; everything that starts at or right of the column's old right edge moves
    // right by as much, so the rows stay aligned. Columns are taken from the left.
    for (int guard = 0; guard < labels.size(); ++guard) {
        QLabel *cut = nullptr;
        for (QLabel *l : labels)
            if (l->width() < l->sizeHint().width() && (!cut || l->x() < cut->x()))
                cut = l;
        if (!cut)
            break;
        const int left = cut->x();
        const int width = cut->width();
        int grow = 0;
        QList<QLabel *> column;
        for (QLabel *l : labels) {
            if (l->x() == left && l->width() == width) {
                column << l;
                grow = qMax(grow, l->sizeHint().width() - width);
            }
        }
        for (QWidget *w : placed)
            if (w->x() >= left + width)
                w->move(w->x() + grow, w->y());
        for (QLabel *l : column)
            l->resize(width + grow, l->height());
    }
    // A check box shows its whole text.
    for (QWidget *w : placed)
        if (auto *c = qobject_cast<QCheckBox *>(w))
            c->resize(qMax(c->width(), c->sizeHint().width()), qMax(c->height(), c->sizeHint().height()));
    // The frame holds every control with the margin it had at the left; the buttons stay
    // at the bottom right of the grown dialog.
    int right = 0;
    int bottom = 0;
    for (QWidget *w : placed) {
        right = qMax(right, w->geometry().right() + 1);
        bottom = qMax(bottom, w->geometry().bottom() + 1);
    }
    const int wider = qMax(0, right + 8 - frame->width());
    const int higher = qMax(0, bottom + 8 - frame->height());
    if (wider > 0 || higher > 0)
        m_dialog->setDialogSize(m_dialog->height() + higher, m_dialog->width() + wider);
}

QWidget *TTagDialogBuilder::createControl(const TagDefinition::ControlLine &line, const QString &prefill)
{
    QWidget *parent = m_dialog->GroupBox1;
    QWidget *w = nullptr;
    switch (line.kind) {
    case Kind::Label:
        w = new QLabel(line.text, parent);
        break;
    case Kind::Bevel: {
        auto *f = new QFrame(parent);
        f->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        w = f;
        break;
    }
    case Kind::Edit: {
        auto *e = new QLineEdit(parent);
        e->setText(prefill);
        e->setMinimumWidth(0);
        w = e;
        break;
    }
    case Kind::ComboBox: {
        auto *c = new QComboBox(parent);
        c->setEditable(true);
        // Each ";" ends an item; what follows the last one is the last item (may be empty).
        c->addItems(line.text.split(u';'));
        c->setEditText(prefill);
        w = c;
        break;
    }
    case Kind::Memo: {
        auto *m = new QPlainTextEdit(parent);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m->setPlainText(prefill);
        w = m;
        break;
    }
    case Kind::ColorGrid: {
        auto *g = new TColorGrid(parent);
        connect(g, &TColorGrid::Click, this, Guarded([this, g] { PanelZmenaBarvy(g); }));
        w = g;
        break;
    }
    case Kind::CheckBox: {
        auto *c = new QCheckBox(line.text, parent);
        c->setChecked(!prefill.isEmpty());
        w = c;
        break;
    }
    case Kind::FileName:
    case Kind::PictureName: {
        const bool pictures = line.kind == Kind::PictureName;
        auto *f = new TFilenameEdit(pictures, parent);
        f->DialogTitle = tr("Prohlížet");
        f->Filter = pictures ? tr("GIF a JPG soubory (*.gif *.jpg *.GIF *.JPG *.Gif *.Jpg)") : tr("Všechny soubory (*)");
        f->setText(prefill);
        // Connected after the prefill, and to the user's finished names only (chosen, or typed
        // and left): not at each typed key, and not when the field gets the focus. A handler
        // run on focus would rewrite the tag's values on F4 and OK alone, and its error box
        // would give the focus back to the field and so come back after every answer.
        if (pictures)
            connect(f, &TFilenameEdit::Finished, this, Guarded([this, f] { PictureNameChange(f); }));
        else
            connect(f, &TFilenameEdit::Finished, this, Guarded([this, f] { FileNameChange(f); }));
        w = f;
        break;
    }
    case Kind::FontCombo: {
        auto *c = new TFontComboBox(parent);
        c->setEditText(prefill);
        w = c;
        break;
    }
    case Kind::Image: {
        auto *box = new QScrollArea(parent);
        box->setObjectName(line.name.isEmpty() ? QString() : QStringLiteral("pnl") + line.name);
        QPalette pal = box->palette();
        pal.setColor(QPalette::Window, QColor(128, 128, 128));
        box->setPalette(pal);
        box->setBackgroundRole(QPalette::Window);
        auto *inner = new QWidget;
        inner->setAutoFillBackground(false);
        auto *pic = new QLabel(inner);
        pic->move(1, 1);
        pic->setAutoFillBackground(true); // not transparent
        box->setWidget(inner);
        box->setWidgetResizable(false);
        inner->resize(2, 2);
        pic->setObjectName(line.name);
        return pic;
    }
    case Kind::BarvaPanel: {
        auto *p = new TColorPanel(parent);
        if (prefill.isEmpty()) {
            p->SetColor(Colors::clSilver);
        } else {
            try {
                p->SetColor(HTMLToColor(prefill));
            } catch (const EConvertError &) {
                // A colour the routines cannot read ("#fff", "darkred") stays as written
                // until the user picks another; the panel shows silver meanwhile.
                p->SetColor(Colors::clSilver);
                p->SetRawText(prefill);
            }
        }
        connect(p, &TColorPanel::Click, this, Guarded([this, p] { BarvaPanelOpen(p); }));
        w = p;
        break;
    }
    case Kind::Unknown:
        break;
    }
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        // The value is what the box shows, in the letter case shown (a tag written in upper
        // case gives "RADIO"). The toolkit matches an entered text to a list item without
        // regard to case and would put the item's spelling in its place on Enter.
        c->completer()->setCaseSensitivity(Qt::CaseSensitive);
    }
    if (w)
        w->setObjectName(line.name);
    return w;
}

QList<TagBuilder::ControlValue> TTagDialogBuilder::values() const
{
    QList<TagBuilder::ControlValue> out;
    const QString hex = m_context.options ? m_context.options().hexColors : QStringLiteral("FALSE");
    for (const TagDefinition::ControlLine &line : m_lines) {
        if (line.name.isEmpty())
            continue;
        QWidget *w = findControl(line.name);
        if (!w)
            continue;
        TagBuilder::ControlValue v{line.kind, line.name, QString()};
        switch (line.kind) {
        case Kind::Edit:
        case Kind::ComboBox:
        case Kind::FontCombo:
        case Kind::FileName:
        case Kind::PictureName:
            v.value = controlText(w);
            break;
        case Kind::Memo:
            v.value = controlText(w).replace(u'\n', QStringLiteral("\r\n"));
            break;
        case Kind::CheckBox:
            v.value = static_cast<QCheckBox *>(w)->isChecked() ? line.name : QString();
            break;
        case Kind::ColorGrid: {
            auto *grid = static_cast<TColorGrid *>(w);
            auto *panel = qobject_cast<TColorPanel *>(findControl(u'_' + line.name));
            v.value = TagBuilder::colorGridValue(grid->ForegroundColor(), panel != nullptr, panel ? panel->Color() : Colors::clSilver,
                                                 panel ? panel->RawText() : QString(), hex);
            break;
        }
        default:
            continue;
        }
        out.append(v);
    }
    return out;
}


void TTagDialogBuilder::FileNameChange(QWidget *sender)
{
    const QString text = unquotedName(controlText(sender));
    const QString slash = m_context.options ? m_context.options().linkSlash : QStringLiteral("/");
    setControlText(sender, TagDefinition::RelativeLink(folder(), text, slash));
}

void TTagDialogBuilder::PictureNameChange(QWidget *sender)
{
    const QString name = unquotedName(controlText(sender));
    if (!PictureFile::isGifOrJpgName(name))
        return;
    auto *view = qobject_cast<QLabel *>(findControl(QStringLiteral("imageview")));
    if (!view) {
        FileNameChange(sender);
        return;
    }
    const QString path = QDir(folder()).filePath(name);
    QImage image;
    QString error;
    if (!PictureFile::load(path, image, &error)) {
        MsgBox::error(error, m_dialog);
        return;
    }
    showPicture(view, image);
    if (QWidget *h = findControl(QStringLiteral("xheight")))
        setControlText(h, QString::number(image.height()));
    if (QWidget *w = findControl(QStringLiteral("xwidth")))
        setControlText(w, QString::number(image.width()));
    if (QWidget *src = findControl(QStringLiteral("xsrc"))) {
        const QString slash = m_context.options ? m_context.options().linkSlash : QStringLiteral("/");
        setControlText(src, TagDefinition::RelativeLink(folder(), QDir::cleanPath(path), slash));
    }
}

void TTagDialogBuilder::PanelZmenaBarvy(QWidget *sender)
{
    auto *grid = qobject_cast<TColorGrid *>(sender);
    auto *panel = qobject_cast<TColorPanel *>(findControl(u'_' + sender->objectName()));
    if (!grid || !panel)
        return;
    panel->SetColor(grid->ForegroundColor());
    panel->SetRawText(QString());
}

void TTagDialogBuilder::BarvaPanelOpen(QWidget *sender)
{
    auto *panel = qobject_cast<TColorPanel *>(sender);
    if (!panel)
        return;
    TColor chosen = panel->Color();
    if (ColorPick::pick(m_dialog, panel->Color(), chosen)) {
        panel->SetColor(chosen);
        panel->SetRawText(QString());
    }
}
