#pragma once

#include <QString>

namespace korvel {

class ProgramFolder;

// Program settings that are not user options: the maker's web site and the About box's code.
// Read from "KorvelAct.ini" in the program folder when it exists; otherwise the defaults below.
struct ProgramConfig {
    QString webSiteName = QStringLiteral("Brannock Software");
    QString webAddress = QStringLiteral("https://brannock-software.example.com/");
    QString accessCode = QStringLiteral("QUIL");

    static ProgramConfig load(const ProgramFolder& folder);
};

} // namespace korvel
