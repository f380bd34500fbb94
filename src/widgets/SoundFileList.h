#pragma once

#include <QListWidget>

namespace korvel {

// A file list box: the names of the files in one folder that match a wildcard pattern ("*.wav")
// without regard to case, sorted without regard to case.
//
// fileClicked() is the list's Click: a file picked with the mouse (also the one already picked)
// or a selection moved with the keys. fileMouseUp() follows every mouse release over the list,
// fileDoubleClicked() a double click on a file.
class SoundFileList : public QListWidget {
    Q_OBJECT

public:
    explicit SoundFileList(QWidget* parent = nullptr);

    void setPath(const QString& folder);
    QString path() const { return m_path; }
    void setPattern(const QString& pattern);
    QString pattern() const { return m_pattern; }

    // Reads the folder again; the selection is cleared.
    void refresh();

    QStringList fileNames() const;
    // The selected file's name, or the empty text.
    QString fileName() const;
    // Selects a file by name as a user's pick would (fileClicked() follows); false when the list
    // has no such name.
    bool selectFile(const QString& name);

signals:
    void fileClicked();
    void fileMouseUp(Qt::MouseButton button, const QPoint& pos);
    void fileDoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
    bool m_selectionChangedByPress = false;
};

} // namespace korvel
