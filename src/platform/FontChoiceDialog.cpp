/*
 * Builds a font picker out of Qt widgets: a family box with a family list, style and size lists
 * with a size box, two effect check boxes and a colour list, all feeding one sample label. Each
 * control's change signal calls showSample. showSample rebuilds the whole choice through choice()
 * and shrinks only the sample's font until the sample text fits its fixed box. The constructor
 * fills the lists before it selects the start values, and it lays out before the last showSample,
 * so that the fit uses the real box. The m_findingTyped flag stops the typed family text and the
 * family list from overwriting each other.
 */
#include "FontChoiceDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "platform/Colors.h"
#include "platform/DesignFonts.h"

namespace korvel {

namespace {

// The order matters: each value is a row of the style list, and Bold plus Italic adds up to
// BoldItalic (2 + 1 = 3), which the constructor and choice() rely on.
enum Style { Regular, Italic, Bold, BoldItalic };

// The sizes offered in the list. Any other size from 8 to 72 can still be typed into the size box.
const double kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

QString sizeText(double points)
{
    // Four significant digits, so 12 gives "12" and 10.5 gives "10.5". The list and the size box
    // both use this text, so the constructor can find the matching row by comparing strings.
    return QString::number(points, 'g', 4);
}

QListWidget* list(QWidget* parent, const QString& name)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    // One row at a time, so the current item is the single value that choice() reads.
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    // The buddy takes focus when the label's & shortcut is pressed, so "&Font:" moves to the
    // family box on Alt+F.
    l->setBuddy(buddy);
    return l;
}

} // namespace

FontChoiceDialog::FontChoiceDialog(const FontChoice& start, FontOffer offer, QWidget* parent)
    : QDialog(parent), m_startFamily(start.font.family()),
      m_startFace(installedFamily(start.font.family())), m_family(new QLineEdit(this)),
      m_families(list(this, QStringLiteral("fontFamilies"))),
      m_styles(list(this, QStringLiteral("fontStyles"))), m_size(new QLineEdit(this)),
      m_sizes(list(this, QStringLiteral("fontSizes"))),
      m_strikeOut(new QCheckBox(QStringLiteral("Stri&keout"), this)),
      m_underline(new QCheckBox(QStringLiteral("&Underline"), this)),
      m_colors(list(this, QStringLiteral("fontColors"))), m_sample(new QLabel(this))
{
    setObjectName(QStringLiteral("FontChoiceDialog"));
    setWindowTitle(QStringLiteral("Font"));
    m_family->setObjectName(QStringLiteral("fontFamily"));
    m_size->setObjectName(QStringLiteral("fontSize"));
    m_strikeOut->setObjectName(QStringLiteral("fontStrikeOut"));
    m_underline->setObjectName(QStringLiteral("fontUnderline"));
    m_sample->setObjectName(QStringLiteral("fontSample"));
    // The lists are filled first because selecting the start values below needs their rows. Those
    // selections emit change signals that already call showSample, before the layout has sized the
    // sample, so the showSample after layOut fits it again.
    buildFamilies(offer);
    buildStylesAndSizes();
    buildColors(start.color);

    selectFamily(m_startFace);
    // A bold italic start font gives 2 + 1 = 3, which is the Bold Italic row.
    const int style = (start.font.bold() ? Bold : Regular) + (start.font.italic() ? Italic : 0);
    m_styles->setCurrentRow(style);
    // A start size outside 8 to 72 is clamped, so 7.5 shows as 8. A size that is not in kSizes,
    // such as 10.5, leaves the size list with no current row.
    const double size = qBound(kMinSize, start.font.pointSizeF(), kMaxSize);
    m_size->setText(sizeText(size));
    // Selecting the matching row fires currentTextChanged, which writes the same text back into
    // the box.
    for (int i = 0; i < m_sizes->count(); ++i) {
        if (m_sizes->item(i)->text() == m_size->text())
            m_sizes->setCurrentRow(i);
    }
    m_strikeOut->setChecked(start.font.strikeOut());
    m_underline->setChecked(start.font.underline());
    layOut();
    showSample();
    // Focus starts in the family box with its text selected, so typing replaces the name.
    m_family->setFocus();
    m_family->selectAll();
}

void FontChoiceDialog::buildFamilies(FontOffer offer)
{
    // Private families are never offered, and ScalableOnly also drops families that QFontDatabase
    // does not report as scalable.
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        if (offer == FontOffer::ScalableOnly && !QFontDatabase::isScalable(family))
            continue;
        m_families->addItem(family);
    }
    // Choosing a row copies its name into the box. An empty text, as when no row is current,
    // leaves the box as it is.
    connect(m_families, &QListWidget::currentTextChanged, this, [this](const QString& family) {
        // While a name is typed, the list follows the box, not the other way round.
        if (!family.isEmpty() && !m_findingTyped)
            m_family->setText(family);
        showSample();
    });
    // textEdited fires only for the user's typing and not for setText, so the list's own updates
    // to the box do not start a new search.
    connect(m_family, &QLineEdit::textEdited, this, &FontChoiceDialog::findTypedFamily);
}

void FontChoiceDialog::buildStylesAndSizes()
{
    // The rows follow the order of the Style enum.
    m_styles->addItems({QStringLiteral("Regular"), QStringLiteral("Italic"), QStringLiteral("Bold"),
                        QStringLiteral("Bold Italic")});
    connect(m_styles, &QListWidget::currentRowChanged, this, [this] { showSample(); });
    for (double s : kSizes)
        m_sizes->addItem(sizeText(s));
    // Choosing a size copies it into the box, which is where chosenSize reads it. A typed size
    // goes straight to showSample and leaves the list alone.
    connect(m_sizes, &QListWidget::currentTextChanged, this, [this](const QString& size) {
        if (!size.isEmpty())
            m_size->setText(size);
        showSample();
    });
    connect(m_size, &QLineEdit::textEdited, this, [this] { showSample(); });
    connect(m_strikeOut, &QCheckBox::toggled, this, [this] { showSample(); });
    connect(m_underline, &QCheckBox::toggled, this, [this] { showSample(); });
}

void FontChoiceDialog::buildColors(const QColor& start)
{
    // The names of the 16 colours that paletteColor gives, index for index.
    static const char* const kNames[16] = {"Black", "Navy",    "Green",  "Teal", "Maroon", "Purple",
                                           "Olive", "Silver",  "Gray",   "Blue", "Lime",   "Aqua",
                                           "Red",   "Fuchsia", "Yellow", "White"};
    // Each item shows a 16 by 16 swatch and keeps its colour under Qt::UserRole, where choice()
    // reads it back.
    auto add = [this](const QColor& color, const QString& name) {
        QPixmap swatch(16, 16);
        swatch.fill(color);
        auto* item = new QListWidgetItem(QIcon(swatch), name, m_colors);
        item->setData(Qt::UserRole, color);
        return item;
    };
    QListWidgetItem* current = nullptr;
    for (int i = 0; i < 16; ++i) {
        QListWidgetItem* item = add(paletteColor(i), QString::fromLatin1(kNames[i]));
        // A start colour equal to a palette entry selects that entry. Otherwise a valid start
        // colour gets an extra "Custom" row, and an invalid one leaves no row current, so choice()
        // falls back to black.
        if (paletteColor(i) == start)
            current = item;
    }
    if (!current && start.isValid())
        current = add(start, QStringLiteral("Custom"));
    m_colors->setCurrentItem(current);
    connect(m_colors, &QListWidget::currentRowChanged, this, [this] { showSample(); });
}

void FontChoiceDialog::layOut()
{
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("fontOk"));
    // Cancel never takes the default role, so Enter presses OK even while Cancel has focus. Esc
    // rejects through QDialog.
    ok->setDefault(true);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("fontCancel"));
    cancel->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* effects = new QGroupBox(QStringLiteral("Effects"), this);
    auto* effectsColumn = new QVBoxLayout(effects);
    effectsColumn->addWidget(m_strikeOut);
    effectsColumn->addWidget(m_underline);
    auto* sample = new QGroupBox(QStringLiteral("Sample"), this);
    auto* sampleColumn = new QVBoxLayout(sample);
    m_sample->setText(QStringLiteral("AaBbYyZz"));
    m_sample->setAlignment(Qt::AlignCenter);
    // The sample keeps its place: a size too large for the box is shown as large as fits
    // (showSample), rather than growing the box or cutting the text.
    m_sample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_sample->setMinimumWidth(220);
    m_sample->setFixedHeight(90);
    m_sample->installEventFilter(this);
    sampleColumn->addWidget(m_sample);

    // Row 0 holds the captions, row 1 the family and size boxes and row 2 their lists. The style
    // and colour lists span rows 1 and 2, and the effects and sample sit in row 3.
    auto* grid = new QGridLayout;
    grid->addWidget(caption(QStringLiteral("&Font:"), m_family, this), 0, 0);
    grid->addWidget(caption(QStringLiteral("Font st&yle:"), m_styles, this), 0, 1);
    grid->addWidget(caption(QStringLiteral("&Size:"), m_size, this), 0, 2);
    grid->addWidget(caption(QStringLiteral("Co&lor:"), m_colors, this), 0, 3);
    grid->addWidget(m_family, 1, 0);
    grid->addWidget(m_size, 1, 2);
    grid->addWidget(m_families, 2, 0);
    grid->addWidget(m_styles, 1, 1, 2, 1);
    grid->addWidget(m_sizes, 2, 2);
    grid->addWidget(m_colors, 1, 3, 2, 1);
    grid->addWidget(effects, 3, 0);
    grid->addWidget(sample, 3, 1, 1, 3);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(3, 1);
    m_families->setMinimumWidth(200);
    m_sizes->setMaximumWidth(80);
    m_size->setMaximumWidth(80);
    m_styles->setMaximumWidth(120);

    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(buttons);
    // A fixed border, as the program's other dialogs have.
    column->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(m_family, m_families);
    setTabOrder(m_families, m_styles);
    setTabOrder(m_styles, m_size);
    setTabOrder(m_size, m_sizes);
    setTabOrder(m_sizes, m_colors);
}

void FontChoiceDialog::selectFamily(const QString& family)
{
    const QList<QListWidgetItem*> found =
        m_families->findItems(family, Qt::MatchFixedString); // without regard to case
    if (!found.isEmpty()) {
        m_families->setCurrentItem(found.first());
        m_families->scrollToItem(found.first(), QAbstractItemView::PositionAtCenter);
    }
    // When no listed family matches, the box shows the name as given and the list keeps no current
    // row, so choice() falls back to m_startFace.
    m_family->setText(found.isEmpty() ? family : found.first()->text());
}

void FontChoiceDialog::findTypedFamily(const QString& text)
{
    if (text.isEmpty())
        return;
    // Match flags without Qt::MatchCaseSensitive ignore case, so typed letters select the first
    // listed family whose name starts with them. Text that matches nothing leaves the previous row
    // selected.
    const QList<QListWidgetItem*> found = m_families->findItems(text, Qt::MatchStartsWith);
    // While the flag is set, the list's handler leaves the box alone, so half-typed text is not
    // replaced by the full name. The rollback clears the flag when the method returns.
    const QScopedValueRollback<bool> finding(m_findingTyped, true);
    if (!found.isEmpty()) {
        m_families->setCurrentItem(found.first());
        m_families->scrollToItem(found.first(), QAbstractItemView::PositionAtTop);
    }
}

double FontChoiceDialog::chosenSize() const
{
    bool ok = false;
    // Text that does not parse counts as the minimum, so "abc" gives 8, "100" gives 72 and " 10.5
    // " gives 10.5.
    const double size = m_size->text().trimmed().toDouble(&ok);
    return qBound(kMinSize, ok ? size : kMinSize, kMaxSize);
}

FontChoiceDialog::FontChoice FontChoiceDialog::choice() const
{
    FontChoice chosen;
    const QListWidgetItem* family = m_families->currentItem();
    // With no current row the start face stands, so a start family that matched nothing comes back
    // unchanged.
    const QString face = family ? family->text() : m_startFace;
    // The start's own name while its face is kept: a design family stays what it was.
    chosen.font.setFamily(face == m_startFace ? m_startFamily : face);
    chosen.font.setPointSizeF(chosenSize());
    // currentRow is -1 when no row is selected, for instance during construction, and that case is
    // taken as Regular.
    const int style = std::max(0, m_styles->currentRow());
    chosen.font.setBold(style == Bold || style == BoldItalic);
    chosen.font.setItalic(style == Italic || style == BoldItalic);
    chosen.font.setStrikeOut(m_strikeOut->isChecked());
    chosen.font.setUnderline(m_underline->isChecked());
    const QListWidgetItem* color = m_colors->currentItem();
    // The colour comes back out of the QVariant that buildColors stored.
    chosen.color = color ? color->data(Qt::UserRole).value<QColor>() : QColor(Qt::black);
    return chosen;
}

bool FontChoiceDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The box's width comes from the layout: the sample is fitted again to the width it gets.
    if (watched == m_sample && event->type() == QEvent::Resize)
        showSample();
    return QDialog::eventFilter(watched, event);
}

QFont FontChoiceDialog::fittedSampleFont(QFont font) const
{
    // The room is the label's contents rect: 90 high from layOut, and as wide as the layout makes
    // it.
    const QSizeF room = m_sample->contentsRect().size();
    auto fits = [&](const QFont& f) {
        const QFontMetricsF metrics(f);
        const QString text = m_sample->text();
        // The glyphs' own extent too: an italic leans past its advance.
        const QRectF ink = metrics.tightBoundingRect(text);
        // Width and height each take the larger of the line metrics and the ink box.
        const double width = qMax(metrics.horizontalAdvance(text), ink.width());
        const double height = qMax(metrics.height(), ink.height());
        return width <= room.width() && height <= room.height();
    };
    // The size steps down by half a point until the text fits or the next step would drop below 1
    // point, so a 72 pt sample that first fits at 40 pt tries 71.5, 71 and so on, and stops at 40.
    // Only the sample's font changes; choice() still reports the chosen size.
    const double step = 0.5;
    while (!fits(font) && font.pointSizeF() - step >= 1)
        font.setPointSizeF(font.pointSizeF() - step);
    return font;
}

void FontChoiceDialog::showSample()
{
    const FontChoice chosen = choice();
    QFont font = chosen.font;
    // The sample is drawn in the face that installedFamily gives, while choice() keeps the
    // family's own name.
    font.setFamily(installedFamily(font.family()));
    m_sample->setFont(fittedSampleFont(font));
    QPalette pal = m_sample->palette();
    // A QLabel draws its text in the WindowText role, so setting it colours the sample.
    pal.setColor(QPalette::WindowText, chosen.color);
    m_sample->setPalette(pal);
}

} // namespace korvel
