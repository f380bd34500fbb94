#include "DesignFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QStringList>
#include <future>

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
    // Controls that name no font of their own were laid out for the system's 8-point face. The
    // program's texts are Latin and were designed unkerned: they are laid out glyph by glyph
    // without the text shaper, which costs more than the rest of a window's painting (scripts that
    // need shaping still get it). Fonts that controls set inherit this from the application font.
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setStyleStrategy(QFont::PreferNoShaping);
    QGuiApplication::setFont(font);
}

QString installedFamily(const QString& family)
{
    const QStringList installed = QFontDatabase::families();
    auto find = [&installed](const QString& name) -> QString {
        for (const QString& f : installed) {
            if (f.compare(name, Qt::CaseInsensitive) == 0)
                return f;
        }
        return {};
    };
    if (QString found = find(family); !found.isEmpty())
        return found;
    for (const QString& substitute : QFont::substitutes(family)) {
        if (QString found = find(substitute); !found.isEmpty())
            return found;
    }
    return QFontInfo(QFont(family)).family();
}

void readFontConfigurationAhead()
{
    // The font system's own library, loaded with the program: reading its configuration twice
    // leaves it read once, so the font system's own call finds it done or does it itself.
    using ReadConfiguration = int (*)();
    const auto read = reinterpret_cast<ReadConfiguration>(
        QLibrary::resolve(QStringLiteral("fontconfig"), 1, "FcInit"));
    if (!read)
        return;
    // Kept to the end: a reading still under way is waited for before the program ends.
    static std::future<void> reading;
    reading = std::async(std::launch::async, [read] { read(); });
}

} // namespace korvel
