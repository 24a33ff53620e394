#pragma once

#include "baseparamwidget.h"

#include <functional>

class LineEdit;

// An editable row: name, value field and unit. Enter (or a double tap)
// begins an edit when the operator has access, Enter commits the typed
// value through the parameter's limits, Escape or a tap elsewhere cancels.
// While editing the footer shows the valid range; a value outside it is
// refused in red and with a message that names the range.
class BaseEditWidget : public BaseParamWidget
{
    Q_OBJECT
public:
    BaseEditWidget(quint16 id, int row, QWidget *parent = nullptr);

    int row() const { return m_row; }
    bool isEditing() const { return m_editing; }
    bool isWarning() const { return m_warning; }
    void setName(const QString &name);
    void setState(int state) override;
    // A rejected commit shows the value in red until the next commit.
    void setWarning(bool warning);
    // A hint shown in the footer after the valid range while editing (a
    // limit that follows other values).
    void setFooterHint(const std::function<QString()> &hint) { m_footerHint = hint; }
    LineEdit *lineEdit() const { return m_lineEdit; }
    QLabel *unitLabel() const { return m_unitLabel; }

public slots:
    virtual void slotEditingBegin();
    virtual void slotEditingEnd();
    virtual void slotEditingBreak();
    void slotUpdateValue() override;
    void undoChanges();

signals:
    void signalEditingBegin();
    void signalEditingEnd(bool ok);
    void mousePress(int row);

protected:
    // The access check and the opening of the field, for rows that ask
    // something of their own before an edit.
    bool beginAccess();
    void openEditor();
    // Ends the edit mode of the field: focus back to the row, mask removed,
    // text shown.
    void closeEditor(const QString &text);
    void saveFooter(const QString &text);
    void restoreFooter();
    void setEditing(bool editing) { m_editing = editing; }
    // No edit in progress: the field may be redrawn from the store.
    bool isIdle() const;
    // Date-times show no range in the footer.
    bool isDateTime() const;
    // The footer while editing: the valid range, or empty.
    virtual QString footerText() const;

    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Entry
    {
        Written,
        // Outside the parameter's limits, or not a value at all.
        OutOfRange,
        // Within the limits, but the link's write queue refused it.
        NotSent,
    };

    Entry writeEntry(const QString &text);
    // Tells the operator, in words and with the valid range, why the value
    // turned red.
    void showOutOfRange();
    void updateLineEditState();
    // Cancels the edit; refocus is false when the focus went elsewhere.
    void breakEdit(bool refocus);

    int m_row;
    bool m_editing = false;
    std::function<QString()> m_footerHint;
    bool m_warning = false;
    QString m_savedFooter;
    QLabel *m_nameLabel;
    LineEdit *m_lineEdit;
    QLabel *m_unitLabel;
};
