#pragma once

#include <QPixmap>

namespace korvel::matching {

// The 50 tile pictures of the Pictures (Icons) source, drawn here: ten simple shapes in five
// colours. n is 1..50; any other number gives an empty picture.
QPixmap pairquestIcon(int n, int sizePx = 32);
// The picture shown after a match: two matching cards with a check mark.
QPixmap pairquestMatchPicture(int widthPx, int heightPx);

} // namespace korvel::matching
