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
// orientation, and every framed window makes three toolbars. Everything else is the style's own.
class ToolbarPictureStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<QString, QIcon> m_pictures;
};

// Makes the application's style a ToolbarPictureStyle; before the first window is made.
void useToolbarPictureStyle();

} // namespace korvel
