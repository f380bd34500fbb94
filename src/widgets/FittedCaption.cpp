#include "FittedCaption.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include "widgets/Panel3D.h"
#include "widgets/ScreenText.h"

namespace korvel {

namespace {

// The caption keeps these pixels from the panel's sides, as the panel paints it.
constexpr int kCaptionMargin = 2;

bool fits(const Panel3D& panel, const QFont& font, const QString& shown)
{
    const QRect box = panel.innerRect()
                          .marginsRemoved(panel.contentsMargins())
                          .adjusted(kCaptionMargin, 0, -kCaptionMargin, 0);
    const QFontMetrics metrics(font);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : shown.split(blanks, Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > box.width())
            return false;
    }
    return metrics.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, shown)
               .height() <= box.height();
}

} // namespace

bool captionFits(const Panel3D& panel, const QString& text)
{
    return fits(panel, panel.font(), screenText(text));
}

void showFittedCaption(Panel3D* panel, const QString& text, double points, double floorPoints)
{
    const QString shown = screenText(text);
    QFont font = panel->font();
    font.setPointSizeF(points);
    while (!fits(*panel, font, shown) && font.pointSizeF() - 0.5 >= floorPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    panel->setWordWrap(true);
    panel->setFont(font);
    panel->setCaption(text);
}

} // namespace korvel
