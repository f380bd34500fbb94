#pragma once

#include <QDialog>

#include "platform/Services.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace korvel {

// The font dialog: a face, a style, a size, underline and strikethrough and a text colour (one of
// the 16 old colours, or the colour it starts from), with OK and Cancel of its own. It starts from
// the face that stands for the given font (a design family is shown as the face installed for it),
// Enter takes the choice and Esc cancels it.
class FontChoiceDialog : public QDialog {
    Q_OBJECT

public:
    using FontChoice = ColorDialogService::FontChoice;
    using FontOffer = ColorDialogService::FontOffer;
    static constexpr double kMinSize = 8;
    static constexpr double kMaxSize = 72;

    FontChoiceDialog(const FontChoice& start, FontOffer offer, QWidget* parent = nullptr);

    // The choice as it stands; a size outside 8 to 72 points is brought into that range, and the
    // family keeps the start's name while the face chosen is the one installed for it.
    FontChoice choice() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFamilies(FontOffer offer);
    void buildStylesAndSizes();
    void buildColors(const QColor& start);
    void layOut();
    void selectFamily(const QString& family);
    void findTypedFamily(const QString& text);
    void showSample();
    // The chosen font, or a smaller size of it where the whole sample would not fit its box.
    QFont fittedSampleFont(QFont font) const;
    double chosenSize() const;

    bool m_findingTyped = false;
    QString m_startFamily;
    QString m_startFace;
    QLineEdit* m_family;
    QListWidget* m_families;
    QListWidget* m_styles;
    QLineEdit* m_size;
    QListWidget* m_sizes;
    QCheckBox* m_strikeOut;
    QCheckBox* m_underline;
    QListWidget* m_colors;
    QLabel* m_sample;
};

} // namespace korvel
