#pragma once

#include <functional>
#include <QVector>
#include <QWidget>

class QLabel;
class QHBoxLayout;
class QTimer;
struct ParameterDef;
struct ParamWrite;

// A row bound to one controller parameter. It reads the value from the
// store, redraws when the store reports a change (folded into one redraw per
// refresh window, and never while hidden) and turns entered values into
// write requests to the controller.
class BaseParamWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BaseParamWidget(quint16 id, QWidget *parent = nullptr);

    quint16 paramId() const { return m_id; }
    int state() const { return m_state; }
    // Style state of the row: 0 normal, 1 focused, 2 editing; the style
    // sheet colours the row's labels by it.
    virtual void setState(int state);

    // Writes a value given in the parameter's own unit: range-checked, and
    // sent only when it differs from the stored value at the parameter's
    // resolution. False when out of range or when the controller link's
    // write queue refuses it.
    bool setValue(float value);
    bool setValue(int value);
    // Writes a raw word (date-times, counters): only the minimum is checked
    // and the word is always sent.
    bool setValue(unsigned int value);
    // Writes a text in the display form of the parameter (number, date-time
    // or time interval). False when it cannot be read or is out of range.
    bool setValue(const QString &text);

    // Passwords: their values never appear in the log.
    static bool isSecret(quint16 id) { return id >= 573 && id <= 577; }
    // The value text of a parameter as rows show it: converted into the
    // display unit and formatted by its mask.
    static QString textValue(const ParameterDef *def);
    // Labels are repainted only when their text really changes.
    static void setTextIfChanged(QLabel *label, const QString &text);
    // The single-shot refresh timer. Its interval is spread over 400..580 ms
    // so that the rows of one screen do not all redraw in the same turn.
    static QTimer *createRefreshTimer(QObject *parent);

public slots:
    virtual void slotUpdateValue();
    void slotUpdateValueStart();
    void slotParamUpdated(quint16 id);

signals:
    void signalParamWrite(quint16 id, quint32 value);
    void signalSetValue(quint16 id, quint32 value);

protected:
    // Hands the words to the store, all of them or none, and announces each
    // with signalParamWrite; false when the link's write queue is full, which
    // the row shows like a value out of range.
    bool writeParams(const QVector<ParamWrite> &writes);
    bool writeParam(quint16 id, quint32 word);

    // The parameters whose updates redraw the row: its own.
    virtual bool isWatched(quint16 id) const { return id == m_id; }
    // Null for a number the store does not know: such a row shows and
    // writes nothing.
    ParameterDef *parameter() const { return m_def; }
    QHBoxLayout *rowLayout() const { return m_layout; }

    void showEvent(QShowEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    // The row keys of an editable row: Enter, Return or F4 runs enter,
    // Escape or F3 runs cancel while editing; Up and Down belong to the form
    // unless an edit runs. Auto-repeat and other keys go on as usual.
    void editRowKeyPress(QKeyEvent *event, bool editing, const std::function<void()> &enter,
                         const std::function<void()> &cancel);
    // While editing the field holds the focus and the row keeps its look.
    void editRowFocusOut(QFocusEvent *event, bool editing);

private:
    bool setTextDateTime(const QString &text);
    bool setTextTimeInterval(const QString &text);
    bool setDisplayNumber(float number);

    quint16 m_id;
    ParameterDef *m_def;
    QHBoxLayout *m_layout;
    QTimer *m_refreshTimer;
    int m_state = 0;
};
