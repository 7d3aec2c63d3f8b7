#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Reads the text on the clipboard without holding the window's thread. The toolkit's own
// read waits on that thread until the owner has sent everything, which for tens of megabytes
// from another program takes a visible time. On X11, another program's text (UTF8_STRING, in
// one piece or in increments) is therefore read on a thread of our own through an X connection
// of its own. When this program owns the clipboard (its owner side answers on the window's
// thread, which must not wait on itself), on other platforms, and when the owner offers no
// UTF-8 text, the toolkit's clipboard is read at once.
class ClipboardTextReader : public QObject
{
    Q_OBJECT
public:
    explicit ClipboardTextReader(QObject *parent = nullptr);
    // A read under way is stopped; it ends within a fraction of a second.
    ~ClipboardTextReader() override;

    // Reads the clipboard's text: TextRead comes with it, at once or when it has arrived
    // (empty when the owner has stopped answering). A read under way is dropped.
    void Read();
    // Drops a read under way: its text never comes.
    void Cancel();
    bool Reading() const { return m_job != nullptr; }

signals:
    void TextRead(const QString &text);

private:
    struct Job;
    void finished();

    std::unique_ptr<Job> m_job;
};
