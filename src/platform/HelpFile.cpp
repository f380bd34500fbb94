/*
 * Turns the help text into topics and a contents section, then into HTML pages for a viewer. parse
 * strips a byte order mark and feeds each line to Parser. Parser routes body lines into the
 * current section's text, records each link target with its line number and collects errors.
 * finish then checks the links against the full topic map and writes a capped, line-ordered error
 * list. On the HTML side, bodyHtml groups the stored raw body lines into paragraphs, subheadings
 * and lists, and inlineHtml turns [[N]] and [[N|label]] into "topic:N" anchors and escapes all
 * other text.
 */
#include "HelpFile.h"

#include <QRegularExpression>
#include <algorithm>

namespace korvel {

namespace {
const QRegularExpression& headerPattern()
{
    // Captures the text inside the first bracket pair and the rest of the line, so "[topic 1000]
    // Program Overview" gives "topic 1000" and "Program Overview". A line with no closing bracket
    // does not match. The pattern is built once, on first use.
    static const QRegularExpression re(QStringLiteral(R"(^\[([^\]]*)\]\s*(.*)$)"));
    return re;
}

const QRegularExpression& linkPattern()
{
    // At most nine digits, so every captured id fits an int. The label after | is optional and
    // cannot contain ].
    static const QRegularExpression re(QStringLiteral(R"(\[\[(\d{1,9})(?:\|([^\]]*))?\]\])"));
    return re;
}

QString pageHtml(const QString& title, const QString& body)
{
    // Only the title is escaped here, because the body is already HTML.
    return QStringLiteral("<html><body><h2>%1</h2>%2</body></html>")
        .arg(title.toHtmlEscaped(), body);
}
} // namespace

HelpFile HelpFile::parse(const QByteArray& bytes)
{
    // The bytes are read as UTF-8.
    return parse(QString::fromUtf8(bytes));
}

// Reads the file line by line into a HelpFile; links are checked once every topic is known.
class HelpFile::Parser {
public:
    explicit Parser(HelpFile& file) : m_file(file) {}

    void readLine(int lineNo, QStringView line)
    {
        // Drops the carriage return of a CRLF line, so both line endings read the same.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char(';')))
            return;
        // The patterns are only tried on lines that can match them: most lines are plain text.
        if (line.startsWith(QLatin1Char('[')) && !line.startsWith(QLatin1String("[["))) {
            const QRegularExpressionMatch header = headerPattern().match(line);
            // A line that starts with [ but does not match the header pattern falls through and is
            // read as text.
            if (header.hasMatch()) {
                readHeader(lineNo, header.captured(1).trimmed(), header.captured(2).trimmed());
                return;
            }
        }
        // Blank lines before the first header are allowed; any other text there is an error.
        if (!m_inSection) {
            if (!line.trimmed().isEmpty())
                error(lineNo, QStringLiteral("text before the first section"));
            return;
        }
        // The lines of a refused section are dropped.
        if (!m_body)
            return;
        // One text a section: a text for each line would cost far more than the line.
        m_body->append(line);
        m_body->append(QLatin1Char('\n'));
        if (!line.contains(QLatin1String("[[")))
            return;
        // Only the target is kept here, with its line. Whether the topic exists is checked in
        // finish, because a link may point to a topic defined further down.
        for (auto it = linkPattern().globalMatch(line); it.hasNext();)
            m_links.append({lineNo, it.next().capturedView(1).toInt()});
    }

    void finish()
    {
        // Each pass finds its errors in file order; the first of both together are kept.
        QList<QPair<int, QString>> linkErrors;
        for (const auto& [lineNo, target] : m_links) {
            if (m_file.m_topics.contains(target))
                continue;
            ++m_errorCount;
            if (linkErrors.size() < MostErrors)
                linkErrors.append({lineNo, QStringLiteral("link to missing topic %1").arg(target)});
        }
        m_errors += linkErrors;
        std::stable_sort(m_errors.begin(), m_errors.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [lineNo, what] : m_errors.mid(0, MostErrors))
            m_file.m_errors.append(QStringLiteral("line %1: %2").arg(lineNo).arg(what));
        // The count includes every error found, so 130 errors give 100 lines and "and 30 more
        // errors".
        if (m_errorCount > MostErrors)
            m_file.m_errors.append(
                QStringLiteral("and %1 more errors").arg(m_errorCount - MostErrors));
    }

private:
    // A file of errors would otherwise keep a text for every line of it; the first ones are
    // what a writer mends.
    static constexpr qsizetype MostErrors = 100;

    void error(int line, const QString& what)
    {
        ++m_errorCount;
        // Every error is counted, but only the first 100 keep their text.
        if (m_errors.size() < MostErrors)
            m_errors.append({line, what});
    }

    // A refused header leaves its section without a body: its lines are passed over.
    void readHeader(int lineNo, const QString& kind, const QString& title)
    {
        m_body = nullptr;
        // This is set even for a refused header, so text after it is not reported as text before
        // the first section.
        m_inSection = true;
        // The kind is matched without regard to case, so "[Contents]" is accepted too.
        if (kind.compare(QLatin1String("contents"), Qt::CaseInsensitive) == 0)
            readContentsHeader(lineNo, title);
        else
            readTopicHeader(lineNo, kind, title);
    }

    void readContentsHeader(int lineNo, const QString& title)
    {
        // The first [contents] stays; a second one is refused and its body dropped.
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
        // "topic 1000" splits into "topic" and "1000". Runs of blanks are skipped, so "Topic
        // 0012" gives id 12.
        const int id = parts.size() == 2 ? parts[1].toInt(&numeric) : 0;
        // compare returns nonzero when the first word differs from "topic" in any case, and that
        // also refuses the header.
        if (parts.size() != 2 || parts[0].compare(QLatin1String("topic"), Qt::CaseInsensitive) ||
            !numeric || id < 1 || id > 999999999) {
            error(lineNo, QStringLiteral("unknown header [%1]").arg(kind));
            return;
        }
        // A repeated id keeps the first topic, and the repeat's lines are dropped.
        if (m_file.m_topics.contains(id)) {
            error(lineNo, QStringLiteral("topic %1 again").arg(id));
            return;
        }
        // An empty title is reported, but the topic is still kept; the contents page lists it by
        // its id.
        if (title.isEmpty())
            error(lineNo, QStringLiteral("topic %1 has no title").arg(id));
        m_file.m_order.append(id);
        // operator[] inserts the topic, which is where the link check in finish finds it.
        HelpTopic& topic = m_file.m_topics[id];
        topic.id = id;
        topic.title = title;
        m_body = &topic.body;
    }

    HelpFile& m_file;
    bool m_inSection = false;
    QString* m_body = nullptr;      // null in a section whose header was refused
    QList<QPair<int, int>> m_links; // line, target
    // Up to 100 header and text errors with their lines, left unsorted until finish.
    QList<QPair<int, QString>> m_errors;
    // Counts every error, whether its text was kept or not.
    qsizetype m_errorCount = 0;
};

HelpFile HelpFile::parse(const QString& text)
{
    HelpFile file;
    QStringView rest(text);
    // A leading byte order mark is dropped so it does not spoil the first line.
    if (rest.startsWith(QChar(0xFEFF)))
        rest = rest.mid(1);
    Parser parser(file);
    // Line by line over the text: a list of every line would cost far more than the text.
    int lineNo = 0;
    // tokenize keeps empty parts, so blank lines keep their line numbers and still end paragraphs.
    for (const QStringView line : rest.tokenize(QLatin1Char('\n')))
        parser.readLine(++lineNo, line);
    parser.finish();
    return file;
}

const HelpTopic* HelpFile::topic(int id) const
{
    const auto it = m_topics.constFind(id);
    // An unknown id gives null.
    return it == m_topics.constEnd() ? nullptr : &it.value();
}

QString HelpFile::inlineHtml(const QString& text) const
{
    QString out;
    qsizetype done = 0;
    for (auto it = linkPattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Text between links is escaped, and each anchor's label is escaped as well.
        out += text.mid(done, m.capturedStart() - done).toHtmlEscaped();
        const int id = m.captured(1).toInt();
        QString label = m.captured(2).trimmed();
        const HelpTopic* target = topic(id);
        // With no label, the link shows the target's title, or its digits when the topic is
        // missing. For example, [[1010]] with topic 1010 titled "Sound" gives <a
        // href="topic:1010">Sound</a>.
        if (label.isEmpty())
            label = target ? target->title : m.captured(1);
        // A link to a missing topic becomes plain text with no anchor.
        out +=
            target
                ? QStringLiteral("<a href=\"topic:%1\">%2</a>").arg(id).arg(label.toHtmlEscaped())
                : label.toHtmlEscaped();
        done = m.capturedEnd();
    }
    out += text.mid(done).toHtmlEscaped();
    return out;
}

QString HelpFile::bodyHtml(QStringView lines) const
{
    QString out;
    QString paragraph; // its lines joined by blanks
    bool inParagraph = false;
    bool inList = false;
    auto flushParagraph = [&] {
        if (inParagraph)
            out += QStringLiteral("<p>") + inlineHtml(paragraph) + QStringLiteral("</p>");
        paragraph.clear();
        inParagraph = false;
    };
    auto closeList = [&] {
        if (inList)
            out += QStringLiteral("</ul>");
        inList = false;
    };
    // Each body line ends in a line feed, and dropping the last one keeps tokenize from yielding
    // an extra empty line at the end.
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    for (const QStringView raw : lines.tokenize(QLatin1Char('\n'))) {
        // Lines are trimmed before the markers are tested, so "  - item" is also a list item. Only
        // the continuation test looks at the untrimmed indentation.
        const QString line = raw.trimmed().toString();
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
            // The chop above removed the item's five-character "</li>", so "- one" followed by "
            // two" gives <li>one two</li>.
            out += QLatin1Char(' ') + inlineHtml(line) + QStringLiteral("</li>");
        } else {
            closeList();
            // The lines of one paragraph are joined with a blank, so "a" then "b" give <p>a b</p>.
            if (inParagraph)
                paragraph += QLatin1Char(' ');
            paragraph += line;
            inParagraph = true;
        }
    }
    // The last paragraph or list is closed even when no blank line follows it.
    flushParagraph();
    closeList();
    return out;
}

QString HelpFile::topicHtml(int id) const
{
    const HelpTopic* t = topic(id);
    // An empty text tells the caller that the topic does not exist.
    if (!t)
        return {};
    return pageHtml(t->title, bodyHtml(t->body));
}

QString HelpFile::contentsHtml() const
{
    QString list = QStringLiteral("<ul>");
    // Topics are listed in file order, not by id, and a topic without a title is listed by its id.
    for (const int id : m_order) {
        const HelpTopic& t = m_topics[id];
        list += QStringLiteral("<li><a href=\"topic:%1\">%2</a></li>")
                    .arg(t.id)
                    .arg((t.title.isEmpty() ? QString::number(t.id) : t.title).toHtmlEscaped());
    }
    list += QStringLiteral("</ul>");
    // When [contents] has no title, or there is no [contents] at all, the page is called "Help
    // Topics".
    const QString title =
        m_contentsTitle.isEmpty() ? QStringLiteral("Help Topics") : m_contentsTitle;
    // The contents body goes above the list of topics.
    return pageHtml(title, bodyHtml(m_contentsBody) + list);
}

} // namespace korvel
