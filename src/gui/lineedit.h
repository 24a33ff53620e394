#pragma once

#include <QLineEdit>
#include <QVector>

class QDoubleValidator;
struct ParameterDef;

// The value field of an edit row. It is prepared from the parameter's
// definition (mask, decimals, limits) and filters the panel keys while an
// edit is in progress: the first key replaces the old value, the arrows
// move the cursor and a decimal point is taken only where the value has
// decimals.
//
// Time intervals are typed as on a timer instead: each digit enters at the
// right and shifts the others left (1 3 0 is 1:30, 5 is 0:05), Backspace,
// Delete or the Left key take the last digit back, digits beyond the
// field's width are ignored. The same holds for every time form, with or
// without ":" fields.
class LineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit LineEdit(QWidget *parent = nullptr);

    // Prepares mask, decimals, validator and limit texts; called on every
    // redraw outside an edit so that changed limits are picked up.
    void init(const ParameterDef *def);
    // Whether the first key of an edit clears the old text.
    void setClear(bool clear) { m_clear = clear; }

    QString editMask() const { return m_mask; }
    // The mask applied while editing, for rows with a fixed form.
    void setEditMask(const QString &mask) { m_mask = mask; }
    int decimals() const { return m_decimals; }
    // The limits as the field shows its value.
    QString minText() const { return m_minText; }
    QString maxText() const { return m_maxText; }
    // The text to commit. A typed time has its seconds and minutes carried
    // over into the field before them (1:90 becomes 2:30).
    QString enteredText() const;

public slots:
    void keyLeftPress();
    void keyRightPress();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void initTime(const ParameterDef *def);
    void initNumber(const ParameterDef *def);
    bool isTimeField() const { return !m_timeFieldWidths.isEmpty(); }
    void clearOnFirstKey();
    void timeKeyPress(QKeyEvent *event);
    void showTimeDigits();

    QDoubleValidator *m_validator;
    bool m_clear = true;
    bool m_cleared = false;
    QString m_mask;
    int m_decimals = 0;
    QString m_minText;
    QString m_maxText;
    // Digits per field of a time form, leading field first; empty when the
    // field is not a time.
    QVector<int> m_timeFieldWidths;
    // The digits typed so far, without leading zeros.
    QString m_timeDigits;
};
