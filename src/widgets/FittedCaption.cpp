#include "FittedCaption.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>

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

// The lines one paragraph of a caption takes in `width`, as the panel wraps it between words;
// empty when a line would hold a single word of a paragraph of several.
QStringList wrappedLines(const QString& paragraph, const QFont& font, int width)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    if (lines.size() > 1) {
        for (const QString& line : std::as_const(lines))
            if (!line.contains(QLatin1Char(' ')))
                return {};
    }
    return lines;
}

bool fitsWithoutLoneWords(const Panel3D& panel, const QFont& font, const QString& shown)
{
    const QRect box = captionBox(panel);
    qsizetype lines = 0;
    for (const QString& paragraph : shown.split(QLatin1Char('\n'))) {
        const QStringList wrapped = wrappedLines(paragraph, font, box.width());
        if (wrapped.isEmpty() && !paragraph.isEmpty())
            return false;
        lines += std::max<qsizetype>(1, wrapped.size());
    }
    return lines * QFontMetrics(font).lineSpacing() <= box.height();
}

// The panel's font at `points`, or at the largest size down to `floorPoints` (in half points) at
// which `fit` holds for the shown text.
QFont fittedFont(const Panel3D& panel, const QString& shown, double points, double floorPoints,
                 bool (*fit)(const Panel3D&, const QFont&, const QString&))
{
    QFont font = panel.font();
    font.setPointSizeF(points);
    while (!fit(panel, font, shown) && font.pointSizeF() - 0.5 >= floorPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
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
    panel->setWordWrap(true);
    panel->setFont(fittedFont(*panel, screenText(text), points, floorPoints, fits));
    panel->setCaption(text);
}

void showWithoutLoneWords(Panel3D* panel, const QString& text, double points, double floorPoints)
{
    panel->setWordWrap(true);
    panel->setFont(fittedFont(*panel, screenText(text), points, floorPoints, fitsWithoutLoneWords));
    panel->setCaption(text);
}

} // namespace korvel
