#pragma once

#include "formrow.h"
#include "headerwidget.h"
#include "pairlist.h"

#include <functional>
#include <QList>
#include <QPixmap>
#include <QScrollArea>
#include <QTimer>

class BaseAddrEditWidget;
class BaseComboBox;
class BaseComboBox2;
class BaseDoubleParamEditWidget;
class BaseEditWidget;
class BasePassEditWidget;
class BaseStatusTextWidget;
class DateTimeEditWidget;
class BaseStatusWidget;
class BaseStringEditWidget;
class BaseUuidWidget;
class PushButton;
class QGridLayout;
class QScrollBar;
class QVBoxLayout;
class StatusPushButton;

// A screen: a vertical, touch-scrollable list of rows (parameter rows and
// buttons), one of which has the focus. A form knows its title and footer
// text, builds its rows when first shown (createForm) and the forms its
// buttons open (setFormsList). It never names its parent: going back,
// opening a list and rebuilding are requests to the form area, which
// keeps the route the operator came by.
class BaseForm : public QScrollArea
{
    Q_OBJECT
public:
    // grid: the rows go into a grid layout instead of a vertical one.
    explicit BaseForm(QWidget *parent = nullptr, bool grid = false);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString textInfo() const { return m_info; }
    void setInfo(const QString &info);
    void setHeaderState(HeaderWidget::HeaderState state);

    bool isCreated() const { return m_created; }
    // Builds the rows (once) and focuses the button of the child at
    // widgetIndex among the form-opening buttons, else row 0.
    void createForm(int widgetIndex);
    void setFormsList(const QList<BaseForm *> &forms) { m_formsList = forms; }
    QList<BaseForm *> formsList() const { return m_formsList; }
    // The forms this form's buttons open, new and handed over.
    QList<BaseForm *> childForms();
    // The row of the button that opens child position; -1 without one.
    int childButtonRow(int position) const { return m_buttonRows.value(position, -1); }

    // The main menu's entry that leads to this form when it has a fixed
    // place there (the state screens), else -1. Such a form always starts
    // a route of its own, and back from it lands on that entry.
    int mainMenuEntry() const { return m_mainMenuEntry; }
    void setMainMenuEntry(int entry) { m_mainMenuEntry = entry; }
    // A row of the form is being edited.
    bool isEditing() const;

    int currentRow() const { return m_currentRow; }
    int rowCount() const { return m_rowCount; }
    QWidget *rowWidget(int row) const;
    void setCurrentWidget(int row);
    void removeMainStretch();
    bool isAutoMoveNextParam() const;

    // Row factories: each adds the next row and ties its taps to the focus.
    // A button that runs action.
    PushButton *addButton(const QString &text, const std::function<void()> &action,
                          const QPixmap &icon = QPixmap());
    // A button that opens the form of its position among the forms list.
    PushButton *addButton(const QString &text, const QPixmap &icon = QPixmap());
    StatusPushButton *addStatusButton(quint16 id, const QString &text, const PairList &icons);
    BaseEditWidget *addEdit(quint16 id);
    BaseEditWidget *addEdit(const QString &name, quint16 id);
    DateTimeEditWidget *addDateTimeEdit(quint16 id);
    DateTimeEditWidget *addDateTimeEdit(const QString &name, quint16 id);
    BasePassEditWidget *addPassEdit(quint16 id);
    BasePassEditWidget *addPassEdit(const QString &name, quint16 id);
    BaseAddrEditWidget *addAddrEdit(quint16 id1, quint16 id2, quint16 id3, quint16 id4);
    BaseAddrEditWidget *addAddrEdit(const QString &name, quint16 id1, quint16 id2, quint16 id3, quint16 id4);
    BaseDoubleParamEditWidget *addDoubleParamEdit(quint16 id1, quint16 id2);
    BaseDoubleParamEditWidget *addDoubleParamEdit(const QString &name, quint16 id1, quint16 id2);
    BaseStringEditWidget *addStringEdit(quint16 id1, quint16 id2);
    BaseStringEditWidget *addStringEdit(const QString &name, quint16 id1, quint16 id2);
    BaseComboBox *addComboBox(quint16 id, const PairList &values);
    BaseComboBox *addComboBox(const QString &name, quint16 id, const PairList &values);
    // A combo box bound to no parameter; the form reads its current value.
    BaseComboBox2 *addComboBox(const QString &name, const PairList &values, int current);
    BaseUuidWidget *addUuidText(const QString &name, quint16 id1, quint16 id2, quint16 id3, quint16 id4);
    BaseStatusWidget *addStatusNum(quint16 id, bool bits = false);
    BaseStatusWidget *addStatusNum(const QString &name, quint16 id, bool bits = false);
    BaseStatusTextWidget *addStatusText(quint16 id, const PairList &texts);
    BaseStatusTextWidget *addStatusText(const QString &name, quint16 id, const PairList &texts);
    void addWidget(QWidget *widget);
    void insertWidget(QWidget *widget);
    // The row a table row describes.
    void addRow(const FormRow &row);
    // The name a table row shows, and its value list (empty when neither
    // the row nor its parameter has one).
    static QString rowName(const FormRow &row);
    static PairList rowValues(const FormRow &row);

public slots:
    virtual void createForm() = 0;
    virtual void setFormsList();
    // Asks the form area to go back along the route.
    virtual void returnBackForm();
    // Asks the form area to build this form's list anew, once the form is
    // free (no dialog open, no edit in progress).
    void requestRebuild();

    void showNextForm(int row);
    void keyUpPress();
    void keyDownPress();
    void mousePress(int row);
    void autoMoveNextParam(bool ok);

signals:
    void signalShowForm();
    void signalKeyEnterPress();
    void signalKeyLeftPress();
    void signalKeyRightPress();
    void signalKeyFuncPress();
    // Requests to the form area.
    void signalBack();
    void signalOpenChildren(const QList<BaseForm *> &children, int index);
    void signalOpenForms(const std::function<QList<BaseForm *>()> &factory, int index);
    void signalRebuildRequested();
    // The operator changed data that the drive's auto-adaptation was run
    // on; the main window reminds of running it again.
    void signalAdaptationNeeded();

protected:
    // Whether what the operator writes on this screen (the motor's or the
    // transformer's data) calls for a new auto-adaptation of the drive.
    virtual bool writesNeedAdaptation() const { return false; }

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // Adds a row widget with the next index; editable rows also move the
    // focus on after an edit.
    void appendRow(QWidget *widget);
    // The rows' parent, and their grid in a grid form (null otherwise), for
    // forms that lay out cells of their own.
    QWidget *contentWidget() const { return m_content; }
    // Opens the list factory builds, at index, above this form on the
    // route: back from it returns here.
    void openForms(const std::function<QList<BaseForm *>()> &factory, int index);
    QGridLayout *gridLayout() const { return m_gridLayout; }

private:
    // Names an editable row, ties its taps and the end of its edits to the
    // form and appends it.
    template<typename Row> Row *appendEditRow(Row *row, const QString &name);
    void positionCurrentRow();
    void scrollByPage(int pages);
    void showScrollBar();

    bool m_created = false;
    QWidget *m_content;
    QVBoxLayout *m_contentLayout;
    QGridLayout *m_gridLayout = nullptr;
    QVBoxLayout *m_rowLayout = nullptr;
    QString m_title;
    QString m_info;
    int m_currentRow = 0;
    int m_rowCount = 0;
    int m_mainMenuEntry = -1;
    QList<BaseForm *> m_formsList;
    QList<int> m_buttonRows;
    QList<QWidget *> m_rows;
    QScrollBar *m_scrollBar;
    QTimer m_scrollBarTimer;
};
