#include "BankCheck.h"

#include <QSet>

#include "activities/quiz/engine/QuestionBank.h"
#include "activities/scripture/engine/DiscussionPrincipleTable.h"

namespace korvel::test {

using namespace korvel::quiz;
using namespace korvel::scripture;

namespace {

constexpr int MinScriptureEntries = 20;
constexpr int MaxPassageLength = 250;
// Past the first entry of a discussion's last principle, the section holds at least this many more.
constexpr int EntriesAfterLastPrinciple = 2;

const QStringList ScriptureBanks{"BMTXT.Fil", "NTSCTXT.Fil", "OTTXT.Fil", "DCTXT.Fil"};

QString windowName(BankWindow w)
{
    switch (w) {
    case BankWindow::ScriptureWindow:
        return QStringLiteral("Form9a");
    case BankWindow::ScriptureTicTacToeWindow:
        return QStringLiteral("TicTacFrm");
    case BankWindow::KnowledgeTicTacToeWindow:
        return QStringLiteral("Form9");
    }
    return {};
}

bool isOneOf(const QString& name, const QStringList& names)
{
    return names.contains(name, Qt::CaseInsensitive);
}

void checkQuestion(const QString& text, const QString& where, QStringList& problems)
{
    if (text.isEmpty()) {
        problems.append(where + QStringLiteral(": empty question"));
        return;
    }
    const QChar first = text.at(0);
    if (first.isDigit()) {
        const bool code = first >= QLatin1Char('1') && first <= QLatin1Char('4');
        const bool joined = text.size() > 1 && !text.at(1).isDigit() && !text.at(1).isSpace();
        if (!code || !joined)
            problems.append(where + QStringLiteral(": starts with a digit that is no type code: ") +
                            text.left(20));
    } else if (first.isSpace() || text.back().isSpace()) {
        problems.append(where + QStringLiteral(": blanks around the question"));
    }
}

void checkChoices(const QString& list, const QString& where, QStringList& problems)
{
    if (!list.startsWith(QLatin1Char('*'))) {
        problems.append(where + QStringLiteral(": text before the first star"));
        return;
    }
    if (list.count(QLatin1Char('*')) != 5 || !list.endsWith(QLatin1Char('*'))) {
        problems.append(where + QStringLiteral(": not four choices between five stars: ") + list);
        return;
    }
    QSet<QString> seen;
    for (const QString& c : list.split(QLatin1Char('*')).mid(1, 4)) {
        if (c.trimmed().isEmpty()) {
            problems.append(where + QStringLiteral(": empty choice"));
            continue;
        }
        if (c != c.trimmed())
            problems.append(where + QStringLiteral(": blanks around the choice \"%1\"").arg(c));
        const QString key = c.trimmed().toCaseFolded();
        if (seen.contains(key))
            problems.append(where + QStringLiteral(": the choice \"%1\" comes twice").arg(c));
        seen.insert(key);
    }
}

void checkField(const QString& field, const QString& where, QStringList& problems)
{
    if (field.contains(QLatin1Char('"')))
        problems.append(where + QStringLiteral(": a double quote in a field"));
    if (field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n')) ||
        field.contains(QLatin1Char('\t')))
        problems.append(where + QStringLiteral(": a line break or tab in a field"));
}

} // namespace

QStringList KnownBankFiles()
{
    QStringList names;
    for (const BankLayout& l : bankLayouts()) {
        if (!names.contains(l.fileName, Qt::CaseInsensitive))
            names.append(l.fileName);
    }
    return names;
}

QStringList CheckQuoting(const QByteArray& bytes)
{
    QStringList problems;
    int line = 1;
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    const auto at = [&](qsizetype k) { return k < bytes.size() ? bytes.at(k) : '\0'; };
    while (i < bytes.size()) {
        const char c = bytes.at(i);
        if (c == '\n' || (c == '\r' && at(i + 1) != '\n')) {
            ++line;
            ++i;
        } else if (c == ' ' || c == '\t' || c == ',' || c == '\r') {
            ++i;
        } else if (c == '"') {
            const qsizetype close = bytes.indexOf('"', i + 1);
            if (close < 0) {
                problems.append(QStringLiteral("line %1: a quote that is never closed").arg(line));
                break;
            }
            const QByteArray inside = bytes.mid(i + 1, close - i - 1);
            if (inside.contains('\r') || inside.contains('\n'))
                problems.append(
                    QStringLiteral("line %1: a quoted field runs over lines").arg(line));
            line += int(inside.count('\n'));
            i = close + 1;
            while (at(i) == ' ' || at(i) == '\t')
                ++i;
            if (i < bytes.size() && at(i) != ',' && !isLineEnd(at(i))) {
                problems.append(
                    QStringLiteral("line %1: text after a closing quote (a double quote inside "
                                   "a field?)")
                        .arg(line));
                while (i < bytes.size() && at(i) != ',' && !isLineEnd(at(i)))
                    ++i;
            }
        } else {
            const qsizetype start = i;
            while (i < bytes.size() && at(i) != ',' && !isLineEnd(at(i)))
                ++i;
            if (bytes.mid(start, i - start).contains('"'))
                problems.append(
                    QStringLiteral("line %1: a double quote inside an unquoted field").arg(line));
        }
    }
    return problems;
}

QStringList CheckBankFile(const QString& fileName, const QByteArray& bytes)
{
    QStringList problems = CheckQuoting(bytes);

    std::optional<BankReadResult> read;
    bool known = false;
    for (BankWindow window : {BankWindow::ScriptureWindow, BankWindow::ScriptureTicTacToeWindow,
                              BankWindow::KnowledgeTicTacToeWindow}) {
        const std::optional<BankLayout> layout = findBankLayout(window, fileName);
        if (!layout)
            continue;
        known = true;
        const BankReadResult result = readQuestionBankBytes(bytes, *layout);
        if (!result.ok()) {
            problems.append(QStringLiteral("does not load in %1: %2")
                                .arg(windowName(window), result.error->describe()));
        } else if (!read) {
            read = result;
        }
    }
    if (!known)
        return problems << QStringLiteral("no window reads a bank of this name");
    if (!read)
        return problems;

    const bool scriptureBank = isOneOf(fileName, ScriptureBanks);
    const bool discussions =
        fileName.compare(discussionBankLayout().fileName, Qt::CaseInsensitive) == 0;
    const int sectionCount = int(read->sections.size());
    for (int s = 0; s < sectionCount; ++s) {
        const QList<QuestionEntry>& entries = read->sections.at(s);
        const QString section = QStringLiteral("section %1").arg(s + 1);
        if (entries.isEmpty())
            problems.append(section + QStringLiteral(": no entries"));
        if (scriptureBank && entries.size() < MinScriptureEntries)
            problems.append(section + QStringLiteral(": %1 entries, fewer than %2")
                                          .arg(entries.size())
                                          .arg(MinScriptureEntries));
        if (discussions) {
            const QList<DiscussionPrinciple> principles = discussionPrincipleTable(s + 1);
            const int needed =
                principles.isEmpty() ? 0 : principles.last().firstEntry + EntriesAfterLastPrinciple;
            if (entries.size() < needed)
                problems.append(section + QStringLiteral(": %1 entries, its principles need %2")
                                              .arg(entries.size())
                                              .arg(needed));
        }
        if (const std::optional<QuestionEntry>& end = read->endRecords.at(s)) {
            checkField(end->choiceList, section + QStringLiteral(" END record"), problems);
        }

        for (int k = 0; k < entries.size(); ++k) {
            const QuestionEntry& e = entries.at(k);
            const QString where = section + QStringLiteral(" entry %1").arg(k + 1);
            checkField(e.questionText, where, problems);
            checkField(e.choiceList, where, problems);
            checkQuestion(e.questionText, where, problems);
            checkChoices(e.choiceList, where, problems);
            if (s == sectionCount - 1 && e.questionText == QLatin1String("END"))
                problems.append(where + QStringLiteral(": an END record in the last section is "
                                                       "read as a question"));
            if (discussions && e.questionText.size() > MaxPassageLength)
                problems.append(
                    where +
                    QStringLiteral(": passage longer than %1 characters").arg(MaxPassageLength));
        }
    }
    return problems;
}

} // namespace korvel::test
