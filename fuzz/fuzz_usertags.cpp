// User tags: their lists in orvane.ini and their stored texts.
#include "fuzzsupport.h"
#include "usertags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Fuzz::text(data, size);
    // A stored text keeps everything but the form of its line breaks: each comes back as "\n".
    QString breaks = text;
    breaks.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Fuzz::require(UserTags::decodeText(UserTags::encodeText(text)) == breaks);
    Fuzz::require(!UserTags::encodeText(text).contains(QLatin1Char('\n')));
    UserTags::decodeText(text);

    const QString path = Fuzz::writeFile(QStringLiteral("orvane.ini"), Fuzz::bytes(data, size));
    UserTags::List list = UserTags::readMenuEntries(path);
    list.normalize();
    Fuzz::require(list.hotKeys.size() == list.names.size() && list.starts.size() == list.names.size()
                  && list.ends.size() == list.names.size());
    for (int i = 0; i < qMin(list.count(), 32); ++i) {
        QString start, end;
        UserTags::readTexts(path, i, start, end);
        const UserTags::Wrap wrap = UserTags::wrap(start, QStringLiteral("výběr"), end);
        Fuzz::require(wrap.caretOffset >= 0 && wrap.caretOffset <= wrap.text.size());
    }
    UserTags::completeHotKey(int(size));
    return 0;
}
