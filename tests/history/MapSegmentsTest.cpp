/*
 * Checks the static table of map line segments against fixed expectations. Each line kind must
 * have a set number of segments inside its own box. The trail and route must match exact
 * coordinates. River segments must stay clear of every place marker and run on the expected side
 * of each one. The outline must form one closed ring around every marker centre. The
 * anonymous-namespace helpers filter mapSegments() by kind, turn segments into QLine values,
 * interpolate the river's x at a height and test whether a segment touches a rectangle. The slots
 * build on these helpers and share no state.
 */
#include <QHash>
#include <QPolygonF>
#include <QTest>
#include <optional>

#include "activities/history/engine/MapLocations.h"
#include "activities/history/engine/MapQuestions.h"
#include "activities/history/engine/MapSegments.h"
#include "support/TestMain.h"

using namespace korvel::history;

namespace {

// Keeps the table's order, so checks that depend on sequence see segments in the order
// mapSegments() lists them. These are the outline's chaining and riverXAt's first match.
QList<MapSegment> group(MapLine kind)
{
    QList<MapSegment> list;
    for (const MapSegment& s : mapSegments())
        if (s.kind == kind)
            list.append(s);
    return list;
}

// Builds integer lines with p1 = (x1, y1) and p2 = (x2, y2), so each segment keeps its direction.
QList<QLine> lines(MapLine kind)
{
    QList<QLine> list;
    for (const MapSegment& s : group(kind))
        list.append(QLine(s.x1, s.y1, s.x2, s.y2));
    return list;
}

// Where the river crosses the height y, when it reaches that far north or south.
std::optional<double> riverXAt(double y)
{
    // Returns the first river segment, in table order, whose vertical span covers y. If two
    // segments overlap in height, the later one is never consulted.
    for (const QLine& l : lines(MapLine::River)) {
        // Horizontal segments are skipped because the interpolation below would divide by zero.
        // The span test includes both ends.
        if (l.y1() == l.y2() || y < qMin(l.y1(), l.y2()) || y > qMax(l.y1(), l.y2()))
            continue;
        // Linear interpolation along the segment: from (100,0) to (200,100) at y = 25 gives x =
        // 100 + 100 * 25 / 100 = 125. The difference is made double first so the fraction is not
        // truncated.
        return l.x1() + double(l.x2() - l.x1()) * (y - l.y1()) / (l.y2() - l.y1());
    }
    // Empty when no sloped river segment reaches y. Callers treat this as beyond the river's
    // reach, not as a failure.
    return std::nullopt;
}

// True when the segment has an end inside the box or crosses one of its four edges. Between them
// these cover every way a finite segment can touch a rectangle.
bool meets(const QLine& line, const QRectF& box)
{
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QLineF l(line);
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    // BoundedIntersection means the crossing lies on both finite segments, not merely on their
    // extended lines.
    for (const QLineF& edge : edges)
        if (l.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

} // namespace

class MapSegmentsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a line kind, the exact number of segments of that kind and the rectangle both
    // ends must lie in. The kind is stored as int for the data column.
    void groupsHoldTheirSegmentsWithinTheirExtents_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QRect>("extent");
        QTest::newRow("outline") << int(MapLine::Outline) << 102
                                 << QRect(QPoint(90, 47), QPoint(9120, 3246));
        QTest::newRow("red borders")
            << int(MapLine::StateBorder) << 70 << QRect(QPoint(1755, 544), QPoint(8475, 2827));
        QTest::newRow("dotted borders")
            << int(MapLine::WesternBorder) << 35 << QRect(QPoint(150, 140), QPoint(5265, 3246));
        QTest::newRow("black pieces")
            << int(MapLine::River) << 8 << QRect(QPoint(1650, 994), QPoint(8040, 3231));
        QTest::newRow("trail") << int(MapLine::PioneerTrail) << 6
                               << QRect(QPoint(2145, 1662), QPoint(3990, 1833));
        QTest::newRow("route") << int(MapLine::BattalionRoute) << 5
                               << QRect(QPoint(2775, 1802), QPoint(4185, 3200));
    }
    void groupsHoldTheirSegmentsWithinTheirExtents()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(QRect, extent);
        const QList<QLine> segs = lines(MapLine(kind));
        QCOMPARE(int(segs.size()), count);
        for (const QLine& l : segs) {
            QVERIFY2(
                extent.contains(l.p1()) && extent.contains(l.p2()),
                qPrintable(
                    QStringLiteral("%1,%2 %3,%4").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2())));
            // A segment whose two ends coincide is rejected as well.
            QVERIFY(l.p1() != l.p2());
        }
        // The rows add up to 102 + 70 + 35 + 8 + 6 + 5 = 226, so this total also shows that no
        // segment carries a kind outside these six.
        QCOMPARE(int(mapSegments().size()), 226);
    }

    void trailAndRouteAsGiven()
    {
        // The comparison is exact and ordered. Neighbouring segments need not share ends: the
        // first trail segment ends at 3735,1693 while the second starts at 3765,1693.
        const QList<QLine> trail{{3990, 1662, 3735, 1693}, {3765, 1693, 3465, 1833},
                                 {3465, 1833, 3165, 1693}, {3210, 1708, 2805, 1662},
                                 {2820, 1662, 2460, 1677}, {2475, 1677, 2145, 1786}};
        const QList<QLine> route{{4140, 1802, 4185, 2066},
                                 {4170, 2066, 3270, 2703},
                                 {3045, 2904, 2940, 3044},
                                 {2940, 3044, 2850, 3060},
                                 {2820, 3060, 2775, 3200}};
        QCOMPARE(lines(MapLine::PioneerTrail), trail);
        QCOMPARE(lines(MapLine::BattalionRoute), route);
    }

    // The Mississippi runs between the places: Nauvoo stands on its Illinois bank, Carthage
    // further east; Independence and Council Bluffs lie west of it. No marker hides it.
    void riverRunsBetweenThePlaces_data()
    {
        QTest::addColumn<int>("marker");
        QTest::addColumn<bool>("east");
        // One flag per location index in mapLocation order: the first five are east of the river
        // and the rest west. The row loop reads one entry for each index below MapLocationCount.
        const bool eastOf[] = {true,  true,  true,  true,  true, false,
                               false, false, false, false, false};
        for (int i = 0; i < MapLocationCount; ++i)
            QTest::newRow(qPrintable(mapLocation(i).labelText)) << i << eastOf[i];
    }
    void riverRunsBetweenThePlaces()
    {
        QFETCH(int, marker);
        QFETCH(bool, east);
        // The marker box is its top-left position plus the shared marker size.
        const QRectF box(mapLocation(marker).markerAt, MapMarkerSize);
        // Each river segment must stay at least 15 units clear of the marker on every side, not
        // merely avoid its outline.
        for (const QLine& l : lines(MapLine::River))
            QVERIFY2(!meets(l, box.adjusted(-15, -15, 15, 15)),
                     qPrintable(QStringLiteral("under the marker: %1,%2 %3,%4")
                                    .arg(l.x1())
                                    .arg(l.y1())
                                    .arg(l.x2())
                                    .arg(l.y2())));
        int measured = 0;
        // Samples the river at the marker's top, middle and bottom. Heights outside the river's
        // reach are skipped and not counted.
        for (double y : {box.top(), box.center().y(), box.bottom()}) {
            const std::optional<double> river = riverXAt(y);
            if (!river)
                continue;
            ++measured;
            // East markers must start right of the river and west markers must end left of it, so
            // the whole box lies on one side.
            if (east)
                QVERIFY2(box.left() > *river, qPrintable(QString::number(*river)));
            else
                QVERIFY2(box.right() < *river, qPrintable(QString::number(*river)));
        }
        // The places beside the river are measured at their own height.
        if (marker >= 3 && marker <= 6)
            QCOMPARE(measured, 3);
        // When no sample height met the river, every river endpoint must lie on the far side of
        // the box. This covers markers above or below the river's whole span.
        if (measured == 0) {
            // Far from the river's reach: the whole river lies on the other side.
            for (const QLine& l : lines(MapLine::River))
                for (const QPoint p : {l.p1(), l.p2()})
                    QVERIFY(east ? box.left() > p.x() : box.right() < p.x());
        }
    }

    // Nauvoo's marker stands on the bank: the river passes close by its west side.
    void nauvooStandsOnTheBank()
    {
        // Index 3 is the place the comment above names. The gap from the river to the marker's
        // left edge must be under 150 units; the side test already requires the marker to be east.
        const QRectF box(mapLocation(3).markerAt, MapMarkerSize);
        const std::optional<double> river = riverXAt(box.center().y());
        QVERIFY(river);
        QVERIFY(box.left() - *river < 150);
    }

    void theOutlineClosesAroundEveryMarker()
    {
        const QList<QLine> outline = lines(MapLine::Outline);
        // Two known edges are matched by exact coordinates and direction, so a reversed segment
        // would fail.
        QVERIFY(outline.contains(QLine(495, 171, 4230, 171)));
        QVERIFY(outline.contains(QLine(7680, 3246, 705, 3246)));
        // Closed: every end meets exactly one other end.
        QHash<QPoint, int> ends;
        for (const QLine& l : outline) {
            // Counts how often each point is a segment end. In a closed ring every vertex is
            // reached exactly twice, once as an end and once as a start.
            ++ends[l.p1()];
            ++ends[l.p2()];
        }
        for (auto it = ends.cbegin(); it != ends.cend(); ++it)
            QVERIFY2(it.value() == 2,
                     qPrintable(
                         QStringLiteral("loose end at %1,%2").arg(it.key().x()).arg(it.key().y())));
        // In order, each segment starts where the one before ended.
        QPolygonF polygon;
        // The modulo wraps i = 0 to the last segment, so the first segment must start where the
        // last one ends.
        for (int i = 0; i < outline.size(); ++i) {
            QCOMPARE(outline.at(i).p1(),
                     outline.at((i + outline.size() - 1) % outline.size()).p2());
            // Only start points are added. QPolygonF::containsPoint joins the last point back to
            // the first itself.
            polygon << outline.at(i).p1();
        }
        for (int i = 0; i < MapLocationCount; ++i) {
            const MapLocation place = mapLocation(i);
            const QPointF centre = QRectF(place.markerAt, MapMarkerSize).center();
            // With even-odd fill, a centre is inside when a ray from it crosses the ring an odd
            // number of times.
            QVERIFY2(polygon.containsPoint(centre, Qt::OddEvenFill), qPrintable(place.labelText));
        }
    }
};

KORVEL_TEST_CLASS(MapSegmentsTest)
#include "MapSegmentsTest.moc"
