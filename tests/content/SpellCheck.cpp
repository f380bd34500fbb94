/*
 * Gathers the texts a user sees from three kinds of source and checks their words against a
 * Hunspell dictionary. C++ code is scanned for string literals outside comments and preprocessor
 * lines, and literals that look like names or are passed to name-taking calls are dropped. Help
 * text loses its markers and links, and content files are read line by line, except the Book of
 * Mormon and New Testament lists, which go through their readers. WordsToCheck splits each text
 * into words, and Speller answers whether a word is known, caching each answer, with a second
 * dictionary that has the project's own words added.
 */
#include "content/SpellCheck.h"

#include <QRegularExpression>
#include <algorithm>
#include <hunspell.hxx>
#include <optional>

#include "activities/ordering/engine/OrderingLists.h"
#include "files/Cp1252.h"
#include "files/TextFieldFile.h"

namespace korvel::test {

namespace {

// ---- C++ source -------------------------------------------------------------------------------

struct Literal {
    // The 1-based line the opening quote stands on, reported with any misspelling in the literal.
    int line = 0;
    qsizetype start = 0; // where its prefix or opening quote stands
    QString body;        // between the quotes, escapes as written
    // A raw literal's body is taken as written and is never spell-checked.
    bool raw = false;
};

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// The string literals of the code, outside comments and preprocessor lines.
QList<Literal> literalsOf(const QString& code)
{
    QList<Literal> literals;
    const qsizetype n = code.size();
    int line = 1;
    // Stays true until something other than blanks appears on the line, so only a "#" that starts
    // a line is taken for a directive.
    bool lineStart = true;
    // Block comments and raw literals are skipped in one jump, so their line breaks are counted
    // here instead of by the newline branch.
    auto countLines = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to && k < n; ++k)
            line += code.at(k) == u'\n';
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = code.at(i);
        if (c == u'\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'#' && lineStart) {
            while (i < n && code.at(i) != u'\n')
                i += code.at(i) == u'\\' && i + 1 < n && code.at(i + 1) == u'\n' ? 2 : 1;
            continue;
        }
        lineStart = false;
        const QChar next = i + 1 < n ? code.at(i + 1) : QChar();
        if (c == u'/' && next == u'/') {
            while (i < n && code.at(i) != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && next == u'*') {
            const qsizetype end = code.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed block comment runs to the end of the code.
            const qsizetype to = end < 0 ? n : end + 2;
            countLines(i, to);
            i = to;
            continue;
        }
        if (c == u'\'') {
            // A digit separator (1'000) or a character literal.
            if (i > 0 && code.at(i - 1).isDigit()) {
                ++i;
                continue;
            }
            ++i;
            while (i < n && code.at(i) != u'\'' && code.at(i) != u'\n')
                i += code.at(i) == u'\\' ? 2 : 1;
            ++i;
            continue;
        }
        if (c == u'"') {
            qsizetype start = i;
            // Walks back over identifier characters to the literal's prefix, such as u8, L or R,
            // and records where that prefix begins.
            while (start > 0 && isIdentifierChar(code.at(start - 1)))
                --start;
            const QString prefix = code.mid(start, i - start);
            Literal literal;
            literal.line = line;
            literal.start = start;
            // For a raw literal the delimiter is the text between the quote and "(": R"x(a)x"
            // gives the closing sequence )x" and the body a.
            if (prefix.endsWith(u'R')) {
                const qsizetype open = code.indexOf(u'(', i);
                const QString close =
                    QStringLiteral(")") + code.mid(i + 1, open - i - 1) + QStringLiteral("\"");
                const qsizetype end = open < 0 ? -1 : code.indexOf(close, open);
                const qsizetype to = end < 0 ? n : end + close.size();
                literal.raw = true;
                literal.body = code.mid(open + 1, end - open - 1);
                countLines(i, to);
                i = to;
            } else {
                qsizetype j = i + 1;
                // A backslash steps over the next character, so an escaped quote does not end the
                // literal; a line break ends it as well.
                while (j < n && code.at(j) != u'"' && code.at(j) != u'\n')
                    j += code.at(j) == u'\\' ? 2 : 1;
                literal.body = code.mid(i + 1, j - i - 1);
                i = j + 1;
            }
            // Adjacent literals such as "a" "b" are kept as two separate entries.
            literals.append(literal);
            continue;
        }
        ++i;
    }
    return literals;
}

// The text of a literal's body with its escapes decoded; line breaks and tabs become blanks.
QString decodeEscapes(const QString& body)
{
    QString text;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        // A backslash at the very end has nothing to escape and is kept as written.
        if (c != u'\\' || i + 1 >= body.size()) {
            text.append(c);
            continue;
        }
        const QChar e = body.at(++i);
        // Reads up to maxDigits hex digits after the escape letter, leaves i on the last one and
        // returns their value: x41 gives 65, the letter A.
        auto hexRun = [&](qsizetype maxDigits) {
            qsizetype k = i + 1;
            while (k < body.size() && k - i - 1 < maxDigits && isxdigit(body.at(k).toLatin1()))
                ++k;
            const uint value = body.mid(i + 1, k - i - 1).toUInt(nullptr, 16);
            i = k - 1;
            return value;
        };
        switch (e.unicode()) {
        case u'n':
        case u'r':
        case u't':
        case u'a':
        case u'b':
        case u'f':
        case u'v':
            text.append(u' ');
            break;
        case u'x':
            text.append(QChar(char16_t(hexRun(2))));
            break;
        case u'u':
        case u'U': {
            const char32_t code = char32_t(hexRun(e == u'u' ? 4 : 8));
            text.append(QString::fromUcs4(&code, 1));
            break;
        }
        default:
            // An octal escape takes up to three digits from 0 to 7, starting at the escape
            // character, so 101 gives 65, the letter A. Any other escaped character stands for
            // itself.
            if (e.isDigit()) {
                qsizetype k = i;
                while (k < body.size() && k - i < 3 && body.at(k) >= u'0' && body.at(k) <= u'7')
                    ++k;
                text.append(QChar(char16_t(body.mid(i, k - i).toUInt(nullptr, 8))));
                i = k - 1;
            } else {
                text.append(e);
            }
        }
    }
    return text;
}

// A caption's text as shown: "&&" is an ampersand, a lone "&" marks the next letter.
QString withoutMnemonics(const QString& text, bool* hadMark)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&&Save" shows "&Save"; "&Open" shows "Open" and sets hadMark; an "&" before a blank or
        // at the end stays as written.
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            if (text.at(i + 1) == u'&') {
                shown.append(u'&');
                ++i;
                continue;
            }
            if (!text.at(i + 1).isSpace()) {
                *hadMark = true;
                continue;
            }
        }
        shown.append(text.at(i));
    }
    return shown;
}

// Whether a literal is a name rather than a text: one piece without blanks or a mnemonic mark
// that is written as object names, keys, file names and formats are, never as words are.
bool isName(const QString& text, bool hadMark, const QStringList& contentStems)
{
    static const QRegularExpression codeChars(QStringLiteral(R"([\d_/\\%<>{}=#@|]|[.:]\w)"));
    static const QRegularExpression camelCase(QStringLiteral("\\p{Ll}\\p{Lu}"));
    static const QRegularExpression upper(QStringLiteral("\\p{Lu}"));
    static const QRegularExpression blank(QStringLiteral("\\s"));
    // A caption with a mnemonic mark, a blank or no text at all is always treated as text.
    if (hadMark || text.trimmed().isEmpty() || text.trimmed().contains(blank))
        return false;
    // Otherwise the single piece is a name in any of these cases: it holds code characters (a
    // digit, "_", "/", or a dot or colon before a word character); a lowercase letter is followed
    // by an uppercase one; it has no uppercase letter; it has at most two characters; or,
    // lowercased, it begins some content stem. So "fileName" and "OK" are names, and "Cancel" is
    // text.
    return text.contains(codeChars) || text.contains(camelCase) || !text.contains(upper) ||
           text.size() <= 2 ||
           std::any_of(contentStems.begin(), contentStems.end(),
                       [&](const QString& stem) { return stem.startsWith(text.toLower()); });
}

// Whether the code before a literal hands it to a function that takes a name, key or format.
bool isNameArgument(const QString& code, qsizetype literalStart)
{
    static const QRegularExpression wrapper(QStringLiteral(
        R"((QStringLiteral|QLatin1String|QLatin1StringView|QStringView|QString)\s*\(\s*$)"));
    static const QRegularExpression nameTaking(QStringLiteral(
        R"(\b(setObjectName|findChild(?:ren)?\s*<[^<>]*>|setProperty|property|toString|fromString|)"
        R"(insertSubstitutions?|FramedWindow\s*\(\s*\w+\s*,)\s*\(?\s*$)"));
    // Only the text from the start of the literal's line is looked at. A wrapper such as
    // QStringLiteral( just before the literal is removed first, so
    // setObjectName(QStringLiteral("x")) counts; FramedWindow's argument after one identifier and
    // a comma counts as well.
    const qsizetype lineStart = code.lastIndexOf(u'\n', literalStart - 1) + 1;
    QString before = code.mid(lineStart, literalStart - lineStart);
    before.remove(wrapper);
    return before.contains(nameTaking);
}

} // namespace

QList<ShownText> ShownSourceTexts(const QString& code, const QStringList& contentStems)
{
    QList<ShownText> texts;
    for (const Literal& literal : literalsOf(code)) {
        if (literal.raw)
            continue;
        // Markup tags are replaced with a blank, so the words between them, as in <b>Save</b>, are
        // still checked.
        static const QRegularExpression markup(QStringLiteral("</?[A-Za-z][^<>]*>"));
        bool hadMark = false;
        QString text = withoutMnemonics(decodeEscapes(literal.body), &hadMark);
        text.replace(markup, QStringLiteral(" "));
        if (isName(text, hadMark, contentStems) || isNameArgument(code, literal.start))
            continue;
        texts.append({literal.line, text});
    }
    return texts;
}

// ---- help and content ---------------------------------------------------------------------------

QList<ShownText> ShownHelpTexts(const QString& help)
{
    // A line starting with ";" is skipped. A "[contents]" or "[topic 3]" marker at the start of a
    // line is removed, "[[12|See also]]" becomes "See also", and "[[12]]" vanishes. Lines are
    // numbered from 1 over all lines, skipped ones included.
    static const QRegularExpression marker(QStringLiteral(R"(^\[(contents|topic \d+)\]\s*)"));
    static const QRegularExpression namedLink(QStringLiteral(R"(\[\[\d+\|([^\]]*)\]\])"));
    static const QRegularExpression bareLink(QStringLiteral(R"(\[\[\d+\]\])"));
    QList<ShownText> texts;
    const QStringList lines = help.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.startsWith(u';'))
            continue;
        line.remove(marker);
        line.replace(namedLink, QStringLiteral("\\1"));
        line.remove(bareLink);
        if (!line.trimmed().isEmpty())
            texts.append({i + 1, line});
    }
    return texts;
}

QList<ShownText> ShownContentTexts(const QString& fileName, const QByteArray& bytes)
{
    using ordering::OrderingList;
    QList<ShownText> texts;
    // The two fixed-record lists are matched by file name in any case and read with their readers;
    // each text's number is then its record number, from 1.
    const bool bookOfMormon = fileName.compare(ordering::listFileName(OrderingList::BookOfMormon),
                                               Qt::CaseInsensitive) == 0;
    const bool newTestament = fileName.compare(ordering::listFileName(OrderingList::NewTestament),
                                               Qt::CaseInsensitive) == 0;
    if (bookOfMormon || newTestament) {
        const ordering::OrderingListData list = bookOfMormon
                                                    ? ordering::readBookOfMormonBytes(bytes)
                                                    : ordering::readNewTestamentBytes(bytes);
        for (int i = 0; i < list.names.size(); ++i)
            texts.append({i + 1, list.names.at(i)});
        return texts;
    }
    QByteArray data = bytes;
    // The byte-order mark is dropped before decoding, but the encoding is detected on the original
    // bytes; anything not detected as UTF-8 is decoded as Windows-1252.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    const QString text = detectTextEncoding(bytes) == TextEncoding::Utf8 ? QString::fromUtf8(data)
                                                                         : cp1252::decode(data);
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // Blank lines are left out but still counted, so each text keeps its line number in the file.
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).trimmed().isEmpty())
            texts.append({i + 1, lines.at(i)});
    }
    return texts;
}

namespace {
// A line that ends in a choice list: what stands before it, and the list without its first and
// last "*".
struct ChoiceLine {
    QString before;
    QStringList choices;
    QString after;
};

std::optional<ChoiceLine> choiceLine(const QString& line)
{
    // For a line ending in ,"*Right*Wrong*" the choices are Right and Wrong, before ends with the
    // comma and quote, and after holds the closing quote. A list of a single choice is not a
    // choice line.
    static const QRegularExpression listAtEnd(QStringLiteral("^(.*,\\s*\"?)\\*(.*)\\*(\"?\\s*)$"));
    const QRegularExpressionMatch m = listAtEnd.match(line);
    if (!m.hasMatch())
        return std::nullopt;
    const QStringList choices = m.captured(2).split(u'*');
    if (choices.size() < 2)
        return std::nullopt;
    return ChoiceLine{m.captured(1), choices, m.captured(3)};
}
} // namespace

QStringList WrongChoices(const QString& line)
{
    const std::optional<ChoiceLine> c = choiceLine(line);
    // All choices but the first, which is the right answer; empty for a line without a choice
    // list.
    return c ? c->choices.mid(1) : QStringList();
}

QStringList WordsToCheck(const QString& text)
{
    // A file name, web or mail address within a text is no word of it.
    static const QRegularExpression address(QStringLiteral("\\S*(@|://|\\.\\p{L})\\S*"));
    QString shown = text;
    // A token holding "@", "://" or a dot before a letter is blanked whole, so Map1.Fil and a mail
    // address give no words; the replacement runs only when "@" or "." occurs.
    if (shown.contains(u'@') || shown.contains(u'.'))
        shown.replace(address, QStringLiteral(" "));
    // Scanned by hand: the texts hold some hundred thousand words.
    auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c.isMark(); };
    // An apostrophe, right single quote or hyphen joins only when a word character follows it. So
    // "don't" and "Tic-Tac-Toe" are single words, while the quote in "Saints'" ends the word.
    auto isJoiner = [](QChar c) { return c == u'\'' || c == u'\u2019' || c == u'-'; };
    QStringList words;
    const qsizetype n = shown.size();
    qsizetype i = 0;
    while (i < n) {
        if (!isWordChar(shown.at(i))) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        bool digit = false;
        while (i < n) {
            if (isWordChar(shown.at(i))) {
                digit = digit || shown.at(i).isDigit();
                ++i;
            } else if (isJoiner(shown.at(i)) && i + 1 < n && isWordChar(shown.at(i + 1))) {
                ++i;
            } else {
                break;
            }
        }
        // A word with any digit in it, such as 1830 or 10th, is not checked.
        if (!digit)
            words.append(shown.mid(start, i - start));
    }
    return words;
}

// ---- checking -----------------------------------------------------------------------------------

QString Misspelling::describe() const
{
    // Gives file:line: word, for example a.txt:12: Nauvo.
    return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(word);
}

// Both dictionaries load the same .aff and .dic files, and only the second gets the own words.
// Comparing the two answers shows whether a word is known only through the own list.
Speller::Speller(const QString& dictionary, const QStringList& ownWords) : m_ownWords(ownWords)
{
    const QByteArray aff = (dictionary + QStringLiteral(".aff")).toLocal8Bit();
    const QByteArray dic = (dictionary + QStringLiteral(".dic")).toLocal8Bit();
    m_plain = std::make_unique<Hunspell>(aff.constData(), dic.constData());
    m_withOwnWords = std::make_unique<Hunspell>(aff.constData(), dic.constData());
    for (const QString& w : ownWords)
        m_withOwnWords->add(w.toStdString());
}

Speller::~Speller() = default;

bool Speller::ok() const
{
    // A dictionary that did not load knows no word at all.
    return m_plain->spell(std::string("house"));
}

namespace {
// The word, or a possessive by its name.
bool spellsAsWritten(Hunspell& h, const QString& w)
{
    // A word ending in 's or 'S is also accepted when the part before it is known; at > 0 keeps a
    // bare 's from being checked as an empty word.
    if (h.spell(w.toStdString()))
        return true;
    static const QRegularExpression possessive(QStringLiteral("'[sS]$"));
    const qsizetype at = w.indexOf(possessive);
    return at > 0 && h.spell(w.left(at).toStdString());
}

bool spells(Hunspell& h, const QString& word)
{
    QString w = word;
    // A right single quote becomes an apostrophe so the word matches the dictionary's forms.
    w.replace(u'\u2019', u'\'');
    if (spellsAsWritten(h, w))
        return true;
    if (!w.contains(u'-'))
        return false;
    // Hunspell takes a hyphenated word apart itself, but not one in capitals whose parts are
    // names ("ANTI-CHRIST").
    const QStringList parts = w.split(u'-');
    // Each part must be known on its own, and a possessive part is allowed.
    if (std::all_of(parts.begin(), parts.end(),
                    [&](const QString& part) { return spellsAsWritten(h, part); }))
        return true;
    // A hyphenated word in a title capitalises each part ("Tic-Tac-Toe").
    static const QRegularExpression titleCase(
        QStringLiteral("^\\p{Lu}\\p{Ll}*(-\\p{Lu}\\p{Ll}*)+$"));
    return w.contains(titleCase) && spellsAsWritten(h, w.toLower());
}
} // namespace

bool Speller::dictionaryKnows(const QString& word) const
{
    // Answers are cached per exact word in a map this const method fills, so a word repeated
    // across texts asks Hunspell only once.
    auto it = m_plainSaid.constFind(word);
    if (it == m_plainSaid.constEnd())
        it = m_plainSaid.insert(word, spells(*m_plain, word));
    return *it;
}

bool Speller::knows(const QString& word) const
{
    // Uses the dictionary with own words added, cached separately from dictionaryKnows.
    auto it = m_withOwnWordsSaid.constFind(word);
    if (it == m_withOwnWordsSaid.constEnd())
        it = m_withOwnWordsSaid.insert(word, spells(*m_withOwnWords, word));
    return *it;
}

QStringList Speller::ownWordsFor(const QString& word) const
{
    QString w = word;
    w.replace(u'\u2019', u'\'');
    // The forms looked for are the word, the word without a final 's, and the hyphen parts of
    // both: "Kirtland-Temple's" adds "Kirtland-Temple", "Kirtland", "Temple's" and "Temple".
    QStringList forms{w};
    static const QRegularExpression possessive(QStringLiteral("'[sS]$"));
    if (w.contains(possessive))
        forms.append(w.left(w.size() - 2));
    // Iterates over a copy, because the loop appends to forms.
    for (const QString& form : QStringList(forms))
        forms.append(form.split(u'-'));
    QStringList found;
    // Own words are returned in their list's order, each at most once, matched without regard to
    // case.
    for (const QString& own : m_ownWords) {
        for (const QString& form : forms) {
            if (own.compare(form, Qt::CaseInsensitive) == 0 && !found.contains(own))
                found.append(own);
        }
    }
    return found;
}

QList<Misspelling> Speller::check(const QString& file, const QList<ShownText>& texts) const
{
    QList<Misspelling> found;
    for (const ShownText& t : texts) {
        QString text = t.text;
        // Choice lines are taken apart only when there are wrong forms to excuse.
        std::optional<ChoiceLine> c = m_wrongForms.isEmpty() ? std::nullopt : choiceLine(text);
        if (c) {
            // The right answer, first, is checked as any text; a wrong one only when it is not
            // a deliberate wrong form.
            for (qsizetype i = 1; i < c->choices.size(); ++i) {
                if (m_wrongForms.contains(c->choices.at(i)))
                    c->choices[i].clear();
            }
            // The line is rebuilt with the excused choices left empty, so its other words are
            // still checked and the starred list keeps its shape.
            text = c->before + u'*' + c->choices.join(u'*') + u'*' + c->after;
        }
        for (const QString& w : WordsToCheck(text)) {
            // Every word that the dictionary with own words does not know is reported with its
            // text's line.
            if (!knows(w))
                found.append({file, t.line, w});
        }
    }
    return found;
}

QStringList ReadWordList(const QString& text)
{
    QStringList words;
    // Lines are split on line feeds and trimmed, so CRLF files read the same way; blank lines and
    // lines starting with "#" are skipped.
    for (const QString& line : text.split(u'\n')) {
        const QString w = line.trimmed();
        if (!w.isEmpty() && !w.startsWith(u'#'))
            words.append(w);
    }
    return words;
}

QStringList WordListOrderProblems(const QStringList& words)
{
    QStringList problems;
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString& a = words.at(i - 1);
        const QString& b = words.at(i);
        // Case-insensitive order decides first, and exact case breaks ties. So "apple" followed by
        // "Apple" is reported, since "Apple" must come first, and two identical lines are reported
        // as listed twice.
        int order = a.compare(b, Qt::CaseInsensitive);
        if (order == 0)
            order = a.compare(b, Qt::CaseSensitive);
        if (order == 0)
            problems.append(QStringLiteral("\"%1\" is listed twice").arg(b));
        else if (order > 0)
            problems.append(QStringLiteral("\"%1\" comes before \"%2\"").arg(b, a));
    }
    return problems;
}

} // namespace korvel::test
