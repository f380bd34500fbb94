#pragma once

#include <QByteArray>
#include <QString>

namespace korvel {

class ProgramFolder;

// Program settings that are not user options: the maker's web site and the About box's code.
// Read from "KorvelAct.ini" in the program folder when it exists; otherwise the defaults below.
struct ProgramConfig {
    QString webSiteName = QStringLiteral("Brannock Software");
    QString webAddress = QStringLiteral("https://brannock-software.example.com/");
    QString accessCode = QStringLiteral("QUIL");

    // The file within its bound; a file missing, too large or unreadable leaves the defaults.
    static ProgramConfig load(const ProgramFolder& folder);
    // The file's bytes, as an INI file (UTF-8):
    //   [WebSite]
    //   Name=...
    //   Address=...
    //   [About]
    //   AccessCode=...
    // Section and key names match in any case; blanks around names and values are dropped; a value
    // in double quotes keeps its blanks (\" and \\ stand for a quote and a backslash); lines
    // starting with ";" or "#" are comments. What the file does not give keeps its default.
    static ProgramConfig parse(const QByteArray& bytes);
};

} // namespace korvel
