#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace korvel {

class ButtonToolbar;

// Lets the user choose which buttons of a toolbar stand in it and in which order. Every change is
// applied to the toolbar at once (its layoutChanged signal follows each one).
class CustomizeToolbarDialog : public QDialog {
    Q_OBJECT
public:
    explicit CustomizeToolbarDialog(ButtonToolbar* toolbar, QWidget* parent = nullptr);

    QListWidget* availableList() const { return m_available; }
    QListWidget* currentList() const { return m_current; }

    void addSelected();
    void removeSelected();
    void moveSelected(int delta);
    void resetLayout();

private:
    void fillLists(int selectCurrentIndex = -1);
    void fitListsToNames();
    void apply(const QList<int>& layout, int selectIndex);
    int selectedIndex(QListWidget* list) const;

    ButtonToolbar* m_toolbar;
    QListWidget* m_available;
    QListWidget* m_current;
};

} // namespace korvel
