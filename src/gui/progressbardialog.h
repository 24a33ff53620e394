#pragma once

#include "dialog.h"

#include <QElapsedTimer>
#include <QTimer>

class QProgressBar;

// The progress of a long operation of the controller core: a busy bar
// until the maximum is known, the elapsed time and the share done. Bound to
// a parameter, it follows the progress parameters 724 and 725 and closes
// when the bound parameter falls back to 0. Escape does not close it.
class ProgressBarDialog : public Dialog
{
    Q_OBJECT
public:
    ProgressBarDialog(const QString &title, QWidget *parent = nullptr, quint16 paramId = 0,
                      bool showText = true);
    ~ProgressBarDialog() override;

    void setValue(int value);
    void setMaximum(int maximum);
    int value() const { return m_value; }
    int maximum() const { return m_maximum; }
    // The share done, in whole percent, never above 100.
    int percent() const;
    QString text() const;

public slots:
    void slotParamUpdated(quint16 id);
    void slotShowText();

protected:
    void setTitle(const QString &title) { m_title = title; }
    // The words of the text ("выполнено", "прошло" unless changed).
    void setTextWords(const QString &done, const QString &passed);
    QProgressBar *progressBar() const { return m_progressBar; }

private:
    QString m_title;
    QString m_doneWord;
    QString m_passedWord;
    int m_value = 0;
    int m_maximum = 0;
    QProgressBar *m_progressBar;
    QElapsedTimer m_elapsed;
    QTimer m_textTimer;
    quint16 m_paramId;
};
