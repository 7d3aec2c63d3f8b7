#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Reads the text on the clipboard without holding the window's thread. The toolkit's own
// read waits on that thread until the owner has sent everything, which for tens of megabytes
// from another program takes a visible time, and asks the owner which forms it offers in the
// same way, so that an owner that does not answer holds the window for seconds. On X11,
// another program's list of forms and its text (UTF8_STRING, in one piece or in increments)
// are therefore read on a thread of our own through an X connection of its own. When this
// program owns the clipboard (its owner side answers on the window's thread, which must not
// wait on itself), on other platforms, for a picture and when the owner offers no UTF-8 text
// (it has answered by then), the toolkit's clipboard is read at once.
class ClipboardTextReader : public QObject
{
    Q_OBJECT
public:
    explicit ClipboardTextReader(QObject *parent = nullptr);
    // A read under way is stopped; it ends within a fraction of a second.
    ~ClipboardTextReader() override;

    // Reads the clipboard: ImageOffered comes when it holds a picture (the toolkit's
    // clipboard then gives it at once), else TextRead with its text, at once or when it has
    // arrived (empty when there is none or the owner has stopped answering). A read under way
    // is dropped.
    void Read();
    // Drops a read under way: its text never comes.
    void Cancel();
    bool Reading() const { return m_job != nullptr; }

signals:
    void TextRead(const QString &text);
    void ImageOffered();

private:
    struct Job;
    void finished();
    void toolkitRead();

    std::unique_ptr<Job> m_job;
};

// Whether the clipboard holds text, known without waiting on its owner: what enables the
// paste commands, asked at every move of the caret. The toolkit's own answer asks another
// program on the window's thread (again and again while that program does not answer), so
// on X11 another program's list of forms is asked on a thread of our own whenever the
// clipboard changes; until it has answered, text counts as there. Changed comes when the
// answer differs from the one before.
class ClipboardOffers : public QObject
{
    Q_OBJECT
public:
    static ClipboardOffers &Instance();
    bool HasText() const { return m_hasText; }

signals:
    void Changed();

private:
    ClipboardOffers();
    ~ClipboardOffers() override;
    void refresh();
    void settle(bool hasText);

    struct Job;
    std::unique_ptr<Job> m_job;
    bool m_hasText = true;
};
