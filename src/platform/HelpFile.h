#pragma once

// The help file "KorvelAct.hlp": plain UTF-8 text in sections.
//
//   ; a comment line (only at the start of a line)
//   [contents] Korvel Activities Help
//   Text shown above the list of topics on the contents page.
//
//   [topic 1000] Program Overview
//   A paragraph runs over any number of lines
//   until a blank line.
//
//   = A subheading
//   - a list item
//   - another, with a link to [[1010]] or to [[1010|the sound settings]]
//
// A section header stands alone at the start of a line: "[contents]" (one per file) or
// "[topic N]" with N a context id, 1 to 999999999, each id at most once; the text after the bracket
// is the section's title. Everything up to the next header is the section's body. A topic without
// a title, text outside any section, a bad or repeated header and a link to a missing topic are
// errors: they are reported with their line numbers, and the rest of the file still reads.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace korvel {

struct HelpTopic {
    int id = 0;
    QString title;
    QString body; // the raw lines after the header, each ended by a line feed
};

class HelpFile {
public:
    static HelpFile parse(const QString& text);
    static HelpFile parse(const QByteArray& bytes);

    bool hasContents() const { return m_hasContents; }
    QString contentsTitle() const { return m_contentsTitle; }
    const QMap<int, HelpTopic>& topics() const { return m_topics; }
    const QList<int>& topicOrder() const { return m_order; }
    const HelpTopic* topic(int id) const;
    // "line N: what is wrong", in file order.
    const QStringList& errors() const { return m_errors; }

    // The pages as HTML for the viewer; links are "topic:N".
    QString topicHtml(int id) const;
    QString contentsHtml() const;

private:
    class Parser;

    QString bodyHtml(QStringView lines) const;
    QString inlineHtml(const QString& text) const;

    bool m_hasContents = false;
    QString m_contentsTitle;
    QString m_contentsBody;
    QMap<int, HelpTopic> m_topics;
    QList<int> m_order; // topic ids in file order, for the contents page
    QStringList m_errors;
};

} // namespace korvel
