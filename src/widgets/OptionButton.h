#pragma once

#include <QRadioButton>

namespace korvel {

// The 3-D option button. Option buttons with the same parent (one frame) exclude each other.
//
// Selecting an option runs its Click handling every time, also when the option was selected
// already: optionClicked() is emitted for a user's click, for a selection moved with the keys
// and for every select() by the program. Windows connect their option handlers to
// optionClicked() only.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    explicit OptionButton(QWidget* parent = nullptr);
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);

    // Selects the option and runs its Click handling, selected already or not.
    void select();

    // The index within its control array (Option3D1(2) has index 2).
    void setIndex(int index) { m_index = index; }
    int index() const { return m_index; }

    void setForeColor(const QColor& color);
    QColor foreColor() const;

signals:
    void optionClicked();
    void mouseUp(Qt::MouseButton button, const QPoint& pos);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_index = 0;
};

} // namespace korvel
