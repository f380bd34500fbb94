#include "DesignFonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QStringList>

namespace korvel {

void useDesignFonts()
{
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                           QStringLiteral("Nimbus Sans")};
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("Nimbus Roman")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"),
                                QStringLiteral("Nimbus Mono PS")});
    // Controls that name no font of their own were laid out for the system's 8-point face.
    QGuiApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

} // namespace korvel
