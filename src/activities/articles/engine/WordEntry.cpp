#include "WordEntry.h"

namespace korvel::articles {

namespace {
const std::array<EntryFilterItem, 6> Items = {{
    {EntryFilter::ThreeOrLess, "&3 Letters or Less", "3 Letters or Less"},
    {EntryFilter::FourOrLess, "&4 Letters or Less", "4 Letters or Less"},
    {EntryFilter::ThreeToFive, "3 to 5 &Letter Words", "3 to 5 Letter Words"},
    {EntryFilter::FiveOrMore, "&5 Letters or More", "5 Letters or More"},
    {EntryFilter::SixOrLess, "&6 Letters or Less", "6 Letters or Less"},
    {EntryFilter::AllWords, "&All Words", "All Words"},
}};

const char* const KeyCaptions[EntryKeyCount] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q",
    "R", "S", "T", "U", "V", "W", "X", "Y", "Z", ",", ";", ".", ":", "'", "-", "(", ")"};

constexpr int KeyComma = 26;
constexpr int KeySemicolon = 27;
constexpr int KeyPeriod = 28;
constexpr int KeyColon = 29;
constexpr int KeyApostrophe = 30;
constexpr int KeyMinus = 31;
constexpr int KeyOpenParen = 32;
constexpr int KeyCloseParen = 33;

bool endsWithOneOf(const QString& w, const char* marks)
{
    return !w.isEmpty() && QString::fromLatin1(marks).contains(w.back());
}

QString withoutLeadingBlanks(const QString& s)
{
    int i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}
} // namespace

const std::array<EntryFilterItem, 6>& entryFilterItems()
{
    return Items;
}

const EntryFilterItem* entryFilterItem(EntryFilter filter)
{
    for (const EntryFilterItem& item : Items)
        if (item.filter == filter)
            return &item;
    return nullptr;
}

bool isEntryWord(const QString& word, EntryFilter filter)
{
    const QString w = withoutLeadingBlanks(word);
    const qsizetype l = w.size();
    if (l == 0)
        return false;
    switch (filter) {
    case EntryFilter::ThreeOrLess:
        return l <= 3 || (l == 4 && (endsWithOneOf(w, ":.,;") || w.front() == QLatin1Char('(')));
    case EntryFilter::FourOrLess:
        return l <= 4 || (l == 5 && endsWithOneOf(w, ";-,"));
    case EntryFilter::ThreeToFive:
        return (l >= 3 && l <= 5) ||
               (l == 6 && (endsWithOneOf(w, ";,.") || w == QLatin1String("Adam's")));
    case EntryFilter::FiveOrMore:
        return l >= 5 && !(l == 5 && endsWithOneOf(w, "-;,"));
    case EntryFilter::SixOrLess:
        return l <= 6 || (l == 7 && endsWithOneOf(w, ".;,"));
    case EntryFilter::AllWords:
        return true;
    case EntryFilter::None:
        break;
    }
    return false;
}

QString placeholders(int count)
{
    return QString(qMax(0, count), QChar(Placeholder));
}

QString entryKeyCaption(int index)
{
    if (index < 0 || index >= EntryKeyCount)
        return {};
    return QString::fromLatin1(KeyCaptions[index]);
}

TypedCaption typeIntoCaption(const QString& caption, const QString& key)
{
    TypedCaption typed{caption, false, false};
    const qsizetype l = caption.size();
    if (l == 0)
        return typed;
    QString s = caption;
    if (!s.contains(QChar(Placeholder)))
        s = clearedCaption(s);
    const QString k = withoutLeadingBlanks(key);
    if (l == 1) {
        typed.caption = k;
        typed.complete = true;
        return typed;
    }
    const qsizetype at = s.indexOf(QChar(Placeholder)); // 0-based
    typed.caption = withoutLeadingBlanks(s.left(at)) + k + s.mid(at + 1);
    typed.complete = at == l - 1;
    typed.colored = true;
    return typed;
}

QString backspaceCaption(const QString& caption)
{
    const QString s = withoutLeadingBlanks(caption);
    if (s.size() == 1)
        return placeholders(1);
    for (qsizetype k = s.size() - 1; k >= 0; --k)
        if (s.at(k) != QChar(Placeholder))
            return s.left(k) + QChar(Placeholder) + s.mid(k + 1);
    return caption;
}

QString clearedCaption(const QString& caption)
{
    return placeholders(int(withoutLeadingBlanks(caption).size()));
}

std::optional<EntryKeyAction> mapEntryKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const auto type = [](int index) { return EntryKeyAction{EntryKeyAction::Type, index}; };
    if (modifiers & Qt::KeypadModifier)
        return std::nullopt;
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == Qt::ShiftModifier) {
        switch (qtKey) {
        case Qt::Key_9:
        case Qt::Key_ParenLeft:
            return type(KeyOpenParen);
        case Qt::Key_0:
        case Qt::Key_ParenRight:
            return type(KeyCloseParen);
        case Qt::Key_Semicolon:
        case Qt::Key_Colon:
            return type(KeyColon);
        default:
            return std::nullopt;
        }
    }
    if (held != Qt::NoModifier)
        return std::nullopt;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return type(qtKey - Qt::Key_A);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return EntryKeyAction{EntryKeyAction::Backspace, -1};
    case Qt::Key_Semicolon:
        return type(KeySemicolon);
    case Qt::Key_Comma:
        return type(KeyComma);
    case Qt::Key_Minus:
        return type(KeyMinus);
    case Qt::Key_Period:
        return type(KeyPeriod);
    case Qt::Key_Apostrophe:
        return type(KeyApostrophe);
    default:
        return std::nullopt;
    }
}

bool keyOnStartWarns(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == Qt::AltModifier) // access keys
        return false;
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_F1:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
        return false;
    default:
        return true;
    }
}

} // namespace korvel::articles
