#include "FittedCaption.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

#include "widgets/Panel3D.h"
#include "widgets/ScreenText.h"

namespace korvel {

namespace {

// The caption keeps these pixels from the panel's sides, as the panel paints it.
constexpr int kCaptionMargin = 2;

QRect captionBox(const Panel3D& panel)
{
    return panel.innerRect()
        .marginsRemoved(panel.contentsMargins())
        .adjusted(kCaptionMargin, 0, -kCaptionMargin, 0);
}

bool fits(const Panel3D& panel, const QFont& font, const QString& shown)
{
    const QRect box = captionBox(panel);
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

int panelCaptionWidth(const Panel3D& panel)
{
    return captionBox(panel).width();
}

int buttonCaptionWidth(const QPushButton& button)
{
    QStyleOptionButton opt;
    opt.initFrom(&button);
    opt.text = button.text();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &button).width();
}

double oneLinePoints(QFont font, const QString& text, int width, double points, double floorPoints)
{
    font.setPointSizeF(points);
    while (QFontMetrics(font).size(0, text).width() > width &&
           font.pointSizeF() - 0.5 >= floorPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font.pointSizeF();
}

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
