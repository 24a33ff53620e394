#pragma once

#include <QFrame>

class QLabel;

// The bottom bar: the current form's info text.
class FooterWidget : public QFrame
{
    Q_OBJECT
public:
    explicit FooterWidget(QWidget *parent = nullptr);

    QString textInfo() const;

public slots:
    void setTextInfo(const QString &text);

private:
    QLabel *m_info;
};
