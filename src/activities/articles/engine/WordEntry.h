#pragma once

#include <QString>
#include <Qt>
#include <array>
#include <optional>

namespace korvel::articles {

// The word-length filters of the Word Entry option; the values are the stored filter codes.
enum class EntryFilter {
    None = 0,
    ThreeOrLess = 1,
    FourOrLess = 2,
    ThreeToFive = 35,
    FiveOrMore = 5,
    SixOrLess = 6,
    AllWords = 9,
};

struct EntryFilterItem {
    EntryFilter filter;
    const char* menuCaption; // the menu item under "&Word Entry"
    const char* text;        // shown under "Word Entry Option" over the holder
};

// The six filters in menu order.
const std::array<EntryFilterItem, 6>& entryFilterItems();
const EntryFilterItem* entryFilterItem(EntryFilter filter);

// Whether `word` (leading blanks dropped) becomes an entry box under `filter`. Punctuation counts
// in the length; each filter lets a word one character longer in only when it ends with one of
// that filter's own marks.
bool isEntryWord(const QString& word, EntryFilter filter);

// The section sign that stands for each hidden character.
constexpr char16_t Placeholder = u'\u00A7';
QString placeholders(int count);

// The 34 key buttons: A..Z, then , ; . : ' - ( ).
constexpr int EntryKeyCount = 34;
QString entryKeyCaption(int index);

// What typing one key does to an entry box's caption. A box with every character typed starts
// over; the key fills the first placeholder. `complete` when no placeholder is left after it.
// `colored` when the box's text turns blue (every box longer than one character).
struct TypedCaption {
    QString caption;
    bool complete = false;
    bool colored = false;
};
TypedCaption typeIntoCaption(const QString& caption, const QString& key);
// The last typed character back to a placeholder; a one-character box is emptied whatever it held.
QString backspaceCaption(const QString& caption);
// Every character back to a placeholder.
QString clearedCaption(const QString& caption);

// A physical key as the on-screen keyboard reads it.
struct EntryKeyAction {
    enum Kind { Type, Backspace } kind = Type;
    int keyIndex = -1; // the key button typed, for Type
};
// Letters, Backspace and ; , - . ' without modifiers; Shift alone with 9, 0 and ; (or the
// characters they give) for ( ) :. Nothing for the keypad, Space or any other modifier.
std::optional<EntryKeyAction> mapEntryKey(int qtKey, Qt::KeyboardModifiers modifiers);

// A key pressed on the Start button while the Word Entry keyboard is hidden warns, except the
// keys that work the button or the window (Enter, Space, Tab, Esc, F1) and a lone modifier.
bool keyOnStartWarns(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace korvel::articles
