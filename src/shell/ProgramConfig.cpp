#include "ProgramConfig.h"

#include <QStringList>

#include "files/ProgramFolder.h"

namespace korvel {

namespace {
// A value as written: quoted with its escapes, or bare.
QString valueText(QStringView raw)
{
    raw = raw.trimmed();
    if (raw.size() < 2 || !raw.startsWith(QLatin1Char('"')) || !raw.endsWith(QLatin1Char('"')))
        return raw.toString();
    QString value;
    const QStringView inside = raw.mid(1, raw.size() - 2);
    for (qsizetype i = 0; i < inside.size(); ++i) {
        if (inside.at(i) == QLatin1Char('\\') && i + 1 < inside.size())
            ++i;
        value.append(inside.at(i));
    }
    return value;
}
} // namespace

ProgramConfig ProgramConfig::parse(const QByteArray& bytes)
{
    ProgramConfig config;
    QString section;
    const QString text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) ||
            trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            section = trimmed.mid(1, trimmed.size() - 2).trimmed().toString();
            continue;
        }
        const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QStringView key = trimmed.left(equals).trimmed();
        const auto is = [&](const char* s, const char* k) {
            return section.compare(QLatin1String(s), Qt::CaseInsensitive) == 0 &&
                   key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0;
        };
        const QStringView raw = trimmed.mid(equals + 1);
        if (is("WebSite", "Name"))
            config.webSiteName = valueText(raw);
        else if (is("WebSite", "Address"))
            config.webAddress = valueText(raw);
        else if (is("About", "AccessCode"))
            config.accessCode = valueText(raw);
    }
    return config;
}

ProgramConfig ProgramConfig::load(const ProgramFolder& folder)
{
    const FileRead file = folder.read(QStringLiteral("KorvelAct.ini"), FileKind::ProgramConfig);
    return file.ok() ? parse(file.bytes) : ProgramConfig();
}

} // namespace korvel
