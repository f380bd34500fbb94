#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QToolBar>
#include <optional>

class QAction;
class QToolButton;

namespace korvel {

struct ToolbarButton {
    int index; // the button's own number, 1-based; it never changes with the layout
    QString toolTip;
    QIcon icon;
    // The command the button stands for, when it stands for one: the button is enabled exactly
    // while the command is. A click still comes as buttonClicked(index).
    QAction* command = nullptr;
};

// A toolbar of numbered buttons. The layout (which buttons stand in it, in which order) can be
// customized; every button keeps its number, so moving or removing one never changes what another
// does. A button's enabled and visible flags belong to the button, whatever the layout.
class ButtonToolbar : public QToolBar {
    Q_OBJECT
public:
    ButtonToolbar(const QString& objectName, Qt::Orientation orientation,
                  QWidget* parent = nullptr);

    void setButtons(const QList<ToolbarButton>& buttons);
    const QList<ToolbarButton>& buttons() const { return m_buttons; }

    void setButtonEnabled(int index, bool enabled);
    bool isButtonEnabled(int index) const;
    void setButtonVisible(int index, bool visible);
    QToolButton* button(int index) const;
    QAction* action(int index) const;
    // The command button `index` stands for, if any.
    QAction* command(int index) const;

    QList<int> layoutIndexes() const { return m_layout; }
    QList<int> designLayout() const;
    // Unknown and repeated numbers are dropped; false when nothing valid remains.
    bool applyLayout(const QList<int>& indexes);
    QString layoutText() const;
    // The numbers of a stored layout; nothing when it is not a list of numbers or holds more
    // than `maxButtons` (a toolbar never shows more buttons than it has).
    static std::optional<QList<int>> parseLayout(QStringView text, qsizetype maxButtons);

    // A click as the user makes it: nothing for a disabled, hidden or removed button.
    void clickButton(int index);

signals:
    void buttonClicked(int index);
    void layoutChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    // Where button `index` stands in m_buttons, or -1.
    qsizetype position(int index) const;

    QList<ToolbarButton> m_buttons;
    QList<QAction*> m_actions; // by button, in m_buttons order
    QList<int> m_layout;
};

} // namespace korvel
