#pragma once

#include <QLineEdit>

class QDoubleValidator;
struct ParameterDef;

// The value field of an edit row. It is prepared from the parameter's
// definition (mask, decimals, limits) and filters the panel keys while an
// edit is in progress: the first key replaces the old value, the arrows
// move the cursor and a decimal point is taken only where the value has
// decimals.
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
    QString minText() const { return m_minText; }
    QString maxText() const { return m_maxText; }

public slots:
    void keyLeftPress();
    void keyRightPress();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void initInterval(const ParameterDef *def);
    void initNumber(const ParameterDef *def);

    QDoubleValidator *m_validator;
    bool m_clear = true;
    bool m_cleared = false;
    QString m_mask;
    int m_decimals = 0;
    QString m_minText;
    QString m_maxText;
};
