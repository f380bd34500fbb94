#include "HelpFile.h"

#include <QRegularExpression>
#include <algorithm>

namespace korvel {

namespace {
const QRegularExpression& headerPattern()
{
    static const QRegularExpression re(QStringLiteral(R"(^\[([^\]]*)\]\s*(.*)$)"));
    return re;
}

const QRegularExpression& linkPattern()
{
    static const QRegularExpression re(QStringLiteral(R"(\[\[(\d{1,9})(?:\|([^\]]*))?\]\])"));
    return re;
}

QString pageHtml(const QString& title, const QString& body)
{
    return QStringLiteral("<html><body><h2>%1</h2>%2</body></html>")
        .arg(title.toHtmlEscaped(), body);
}
} // namespace

HelpFile HelpFile::parse(const QByteArray& bytes)
{
    return parse(QString::fromUtf8(bytes));
}

// Reads the file line by line into a HelpFile; links are checked once every topic is known.
class HelpFile::Parser {
public:
    explicit Parser(HelpFile& file) : m_file(file) {}

    void readLine(int lineNo, QString line)
    {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char(';')))
            return;
        // The patterns are only tried on lines that can match them: most lines are plain text.
        if (line.startsWith(QLatin1Char('[')) && !line.startsWith(QLatin1String("[["))) {
            const QRegularExpressionMatch header = headerPattern().match(line);
            if (header.hasMatch()) {
                readHeader(lineNo, header.captured(1).trimmed(), header.captured(2).trimmed());
                return;
            }
        }
        if (!m_inSection) {
            if (!line.trimmed().isEmpty())
                error(lineNo, QStringLiteral("text before the first section"));
            return;
        }
        if (!m_body)
            return;
        m_body->append(line);
        if (!line.contains(QLatin1String("[[")))
            return;
        for (auto it = linkPattern().globalMatch(line); it.hasNext();)
            m_links.append({lineNo, it.next().captured(1)});
    }

    void finish()
    {
        for (const auto& [lineNo, target] : m_links) {
            if (!m_file.m_topics.contains(target.toInt()))
                error(lineNo, QStringLiteral("link to missing topic %1").arg(target));
        }
        // Errors are reported in file order whatever pass found them.
        std::stable_sort(m_errors.begin(), m_errors.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [lineNo, what] : m_errors)
            m_file.m_errors.append(QStringLiteral("line %1: %2").arg(lineNo).arg(what));
    }

private:
    void error(int line, const QString& what) { m_errors.append({line, what}); }

    // A refused header leaves its section without a body: its lines are passed over.
    void readHeader(int lineNo, const QString& kind, const QString& title)
    {
        m_body = nullptr;
        m_inSection = true;
        if (kind.compare(QLatin1String("contents"), Qt::CaseInsensitive) == 0)
            readContentsHeader(lineNo, title);
        else
            readTopicHeader(lineNo, kind, title);
    }

    void readContentsHeader(int lineNo, const QString& title)
    {
        if (m_file.m_hasContents) {
            error(lineNo, QStringLiteral("a second [contents]"));
            return;
        }
        m_file.m_hasContents = true;
        m_file.m_contentsTitle = title;
        m_body = &m_file.m_contentsBody;
    }

    void readTopicHeader(int lineNo, const QString& kind, const QString& title)
    {
        const QStringList parts = kind.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool numeric = false;
        const int id = parts.size() == 2 ? parts[1].toInt(&numeric) : 0;
        if (parts.size() != 2 || parts[0].compare(QLatin1String("topic"), Qt::CaseInsensitive) ||
            !numeric || id < 1 || id > 999999999) {
            error(lineNo, QStringLiteral("unknown header [%1]").arg(kind));
            return;
        }
        if (m_file.m_topics.contains(id)) {
            error(lineNo, QStringLiteral("topic %1 again").arg(id));
            return;
        }
        if (title.isEmpty())
            error(lineNo, QStringLiteral("topic %1 has no title").arg(id));
        m_file.m_order.append(id);
        HelpTopic& topic = m_file.m_topics[id];
        topic.id = id;
        topic.title = title;
        m_body = &topic.body;
    }

    HelpFile& m_file;
    bool m_inSection = false;
    QStringList* m_body = nullptr; // null in a section whose header was refused
    QList<QPair<int, QString>> m_links;
    QList<QPair<int, QString>> m_errors;
};

HelpFile HelpFile::parse(const QString& text)
{
    HelpFile file;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        lines.first().remove(0, 1);
    Parser parser(file);
    for (int i = 0; i < lines.size(); ++i)
        parser.readLine(i + 1, lines[i]);
    parser.finish();
    return file;
}

const HelpTopic* HelpFile::topic(int id) const
{
    const auto it = m_topics.constFind(id);
    return it == m_topics.constEnd() ? nullptr : &it.value();
}

QString HelpFile::inlineHtml(const QString& text) const
{
    QString out;
    qsizetype done = 0;
    for (auto it = linkPattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(done, m.capturedStart() - done).toHtmlEscaped();
        const int id = m.captured(1).toInt();
        QString label = m.captured(2).trimmed();
        const HelpTopic* target = topic(id);
        if (label.isEmpty())
            label = target ? target->title : m.captured(1);
        out +=
            target
                ? QStringLiteral("<a href=\"topic:%1\">%2</a>").arg(id).arg(label.toHtmlEscaped())
                : label.toHtmlEscaped();
        done = m.capturedEnd();
    }
    out += text.mid(done).toHtmlEscaped();
    return out;
}

QString HelpFile::bodyHtml(const QStringList& lines) const
{
    QString out;
    QStringList paragraph;
    bool inList = false;
    auto flushParagraph = [&] {
        if (!paragraph.isEmpty())
            out += QStringLiteral("<p>") + inlineHtml(paragraph.join(QLatin1Char(' '))) +
                   QStringLiteral("</p>");
        paragraph.clear();
    };
    auto closeList = [&] {
        if (inList)
            out += QStringLiteral("</ul>");
        inList = false;
    };
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            flushParagraph();
            closeList();
        } else if (line.startsWith(QLatin1String("= "))) {
            flushParagraph();
            closeList();
            out += QStringLiteral("<h3>") + inlineHtml(line.mid(2).trimmed()) +
                   QStringLiteral("</h3>");
        } else if (line.startsWith(QLatin1String("- "))) {
            flushParagraph();
            if (!inList)
                out += QStringLiteral("<ul>");
            inList = true;
            out += QStringLiteral("<li>") + inlineHtml(line.mid(2).trimmed()) +
                   QStringLiteral("</li>");
        } else if (inList && raw.startsWith(QLatin1String("  "))) {
            // An indented line continues the list item above it.
            out.chop(5);
            out += QLatin1Char(' ') + inlineHtml(line) + QStringLiteral("</li>");
        } else {
            closeList();
            paragraph.append(line);
        }
    }
    flushParagraph();
    closeList();
    return out;
}

QString HelpFile::topicHtml(int id) const
{
    const HelpTopic* t = topic(id);
    if (!t)
        return {};
    return pageHtml(t->title, bodyHtml(t->body));
}

QString HelpFile::contentsHtml() const
{
    QString list = QStringLiteral("<ul>");
    for (const int id : m_order) {
        const HelpTopic& t = m_topics[id];
        list += QStringLiteral("<li><a href=\"topic:%1\">%2</a></li>")
                    .arg(t.id)
                    .arg((t.title.isEmpty() ? QString::number(t.id) : t.title).toHtmlEscaped());
    }
    list += QStringLiteral("</ul>");
    const QString title =
        m_contentsTitle.isEmpty() ? QStringLiteral("Help Topics") : m_contentsTitle;
    return pageHtml(title, bodyHtml(m_contentsBody) + list);
}

} // namespace korvel
