#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QString>

namespace korvel {

// Small toolbar pictures drawn by the program itself: a rounded tile in the colour of the button's
// group with a short glyph.
// The icon holds the sizes 16, 24, 32 and 48, each drawn when first shown.
QIcon drawnToolbarIcon(const QString& glyph, const QColor& tile);

// One size of that picture.
QPixmap drawToolbarTile(const QString& glyph, const QColor& tile, int size);

// The application's style with the toolbars' extension-button pictures read once: the style
// reads them from their image files for every toolbar made and at every change of a toolbar's
// orientation, and every framed window makes three toolbars.
// The style keeps pictures of its button faces, found again by the palette's identity; every
// window sets palettes of its own, so a window opened again found none. Buttons are drawn with
// one kept palette per set of colours, so they find the pictures of any window of the same
// colours. Everything else is the style's own.
class ToolbarPictureStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    const QPalette& keptPalette(const QPalette& palette) const;

    mutable QHash<QString, QIcon> m_pictures;
    mutable QHash<QByteArray, QPalette> m_palettes;
};

// Makes the application's style a ToolbarPictureStyle; before the first window is made.
void useToolbarPictureStyle();

} // namespace korvel
