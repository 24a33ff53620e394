#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// A read-only row whose value is a text made from several parameters (a
// time, a list of modes): a name and a wide value field. Updates of the
// parameters it watches fold into one redraw per refresh window, never
// while hidden; showing it redraws at once.
class BaseLongValueWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BaseLongValueWidget(const QString &name, QWidget *parent = nullptr);

public slots:
    virtual void slotUpdateValue() = 0;
    void slotParamUpdated(quint16 id);

protected:
    virtual bool isWatched(quint16 id) const = 0;
    void setName(const QString &name);
    void setValue(const QString &value);
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_nameLabel;
    QLabel *m_valueLabel;
    QTimer *m_refreshTimer;
};
