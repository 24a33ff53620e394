#pragma once

#include "dialog.h"

// The notice that the controller core has activated a special algorithm:
// which one, at what flow and frequency. Any key or tap acknowledges it
// (writes 0 to the request parameter); it closes when the request is gone.
class RevozarDialog : public Dialog
{
    Q_OBJECT
public:
    RevozarDialog(const QString &title, QWidget *parent = nullptr, quint16 paramId = 0);
    ~RevozarDialog() override;

    QString text() const;

public slots:
    void slotShowText();
    void slotParamUpdated(quint16 id);
    void slotDelRevozarDialog();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_title;
    quint16 m_paramId;
};
