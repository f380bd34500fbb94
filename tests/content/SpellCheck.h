#pragma once

// Spell checking of the texts a family sees: the string literals of the program's sources that it
// shows, the help file and the content files. Words are checked with Hunspell's en_US dictionary
// and our own word list of names, scripture words and abbreviations.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class Hunspell;

namespace korvel::test {

// One line of text as the program shows it, with where it stands in its file.
struct ShownText {
    int line = 0;
    QString text;
};

// The string literals of C++ source that the program shows or prints, with their mnemonic marks
// taken out, escapes decoded and markup tags dropped. Comments, preprocessor lines and names are
// left out: object
// names, keys, file names and formats (see the rules in SpellCheck.cpp). `contentStems` are the
// names of the content files without extension, in lower case; a literal that names one or the
// beginning of one is no text.
QList<ShownText> ShownSourceTexts(const QString& code, const QStringList& contentStems = {});

// The help file's text as its viewer shows it: no comment lines, no topic markers, links as the
// words they show.
QList<ShownText> ShownHelpTexts(const QString& help);

// A content file's lines (the entries of a list of fixed-length records) as text.
QList<ShownText> ShownContentTexts(const QString& fileName, const QByteArray& bytes);

// The wrong choices of a question: the choices after the first of the choice list
// ("*right*wrong*wrong*wrong*") that ends a line of a question bank; none for any other line.
QStringList WrongChoices(const QString& line);

// The words of a text to check: runs of letters, joined by apostrophes or hyphens. Words with a
// digit are left out, and so are file names and web or mail addresses.
QStringList WordsToCheck(const QString& text);

// One spelling that neither the dictionary nor the word list knows.
struct Misspelling {
    QString file;
    int line = 0;
    QString word;
    QString describe() const;
    friend bool operator==(const Misspelling&, const Misspelling&) = default;
};

class Speller {
public:
    // `dictionary` is the path of the .aff/.dic pair without extension.
    Speller(const QString& dictionary, const QStringList& ownWords);
    ~Speller();

    // False when the dictionary cannot be read.
    bool ok() const;
    // Whether the dictionary alone knows the word.
    bool dictionaryKnows(const QString& word) const;
    // Whether the dictionary or the word list knows the word (a possessive through its base).
    bool knows(const QString& word) const;
    // The entries of the word list that make `word` known: the word itself, its base before "'s"
    // and its hyphenated parts, compared without regard to case.
    QStringList ownWordsFor(const QString& word) const;

    // Deliberate wrong forms ("Runned") that a grammar question offers among its wrong choices:
    // known there, and nowhere else.
    void allowWrongChoices(const QStringList& forms) { m_wrongForms = forms; }

    // Every word of the texts that is not known.
    QList<Misspelling> check(const QString& file, const QList<ShownText>& texts) const;

private:
    std::unique_ptr<Hunspell> m_plain;
    std::unique_ptr<Hunspell> m_withOwnWords;
    QStringList m_ownWords;
    QStringList m_wrongForms;
    // What each dictionary said of each word: texts repeat their words.
    mutable QHash<QString, bool> m_plainSaid;
    mutable QHash<QString, bool> m_withOwnWordsSaid;
};

// The word list's entries: one a line, blank lines and lines starting with "#" left out.
QStringList ReadWordList(const QString& text);
// What is wrong with the word list's order: an entry that does not come after the one before it
// (compared without regard to case, then with it), or repeats it.
QStringList WordListOrderProblems(const QStringList& words);

} // namespace korvel::test
