/*
 * Holds two fixed tables of portrait file stems and captions, one for the event pictures and one
 * for the map question pictures. It gives the row of either table at an index as a Portrait. An
 * index outside a table gives an empty Portrait rather than failing.
 */
#include "HistoryPortraits.h"

#include <array>

namespace korvel::history {

namespace {

struct PortraitRow {
    const char* stem;
    const char* caption;
};

// One person's portrait is one picture file, so the map rows reuse the event rows' stems.
constexpr std::array<PortraitRow, 14> EventRows{{
    {"hys", "Hyrum Smith"},
    {"bry", "Brigham Young"},
    {"jsm", "Joseph Smith"},
    {"mhr", "Martin Harris"},
    {"ocw", "Oliver Cowdery"},
    {"ems", "Emma Smith"},
    {"epa", "Edward Partridge"},
    {"wwd", "Wilford Woodruff"},
    {"hck", "Heber C. Kimball"},
    {"dwp", "David W. Patten"},
    {"jmj", "Jane Manning James"},
    {"jtl", "John Taylor"},
    {"wcs", "The First Presidency: Wilford Woodruff, George Q. Cannon and Joseph F. Smith"},
    {"lsn", "Lorenzo Snow"},
}};

constexpr std::array<PortraitRow, 5> MapRows{{
    {"jhs", "Joseph Smith and Hyrum Smith"},
    {"bry", "Brigham Young"},
    {"jsm", "Joseph Smith"},
    {"ems", "Emma Smith"},
    {"lsn", "Lorenzo Snow"},
}};

template <std::size_t N> Portrait portraitAt(const std::array<PortraitRow, N>& rows, int row)
{
    // For example, mapPortrait(5) and eventPortrait(-1) both give an empty stem and caption.
    if (row < 0 || row >= static_cast<int>(N))
        return {};
    const PortraitRow& r = rows[static_cast<std::size_t>(row)];
    // Stems and captions are stored as Latin-1 literals and turned into QString for each call.
    return {QString::fromLatin1(r.stem), QString::fromLatin1(r.caption)};
}

} // namespace

Portrait eventPortrait(int row)
{
    return portraitAt(EventRows, row);
}

Portrait mapPortrait(int row)
{
    return portraitAt(MapRows, row);
}

} // namespace korvel::history
