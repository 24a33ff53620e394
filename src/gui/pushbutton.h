#pragma once

#include <QLabel>
#include <QPoint>

// A row that opens a form or runs an action: an optional icon and a
// word-wrapped text. Enter (Return, Enter or F4) or a tap that is released
// where it was pressed clicks it; a drag does not.
class PushButton : public QLabel
{
    Q_OBJECT
public:
    PushButton(int index, const QString &text, const QPixmap &icon = QPixmap(), QWidget *parent = nullptr);

    int index() const { return m_index; }
    QString text() const;
    // Replaces the icon; a path that cannot be loaded leaves it as it is.
    void setIcon(const QString &path);
    void setAlignment(Qt::Alignment alignment);
    // Style state: 0 normal, 1 focused, 2 active.
    void setState(int state);

signals:
    void clicked(int index);
    void mousePress(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_index;
    QLabel *m_iconLabel;
    QLabel *m_textLabel;
    QPoint m_pressPosition;
};
