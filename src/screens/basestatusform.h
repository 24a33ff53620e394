#pragma once

#include "baseform.h"
#include "basemenu.h"
#include "pairlist.h"

#include <QVector>

class BaseStatusCheckPswWidget;
class BaseStatusTextWidget;
class BaseStatusWidget;

// A state screen: read-only rows laid out in grid cells. Its rows take no
// focus; the screen is for reading, paged with Left and Right.
class BaseStatusForm : public BaseForm
{
    Q_OBJECT
public:
    // A row of a column of status rows: the parameter and, where the store's
    // name does not fit, a name of its own (a text of the context QObject).
    struct StatusCell
    {
        quint16 id;
        const char *name = nullptr;
    };

    explicit BaseStatusForm(QWidget *parent = nullptr);

    // The state screens in carousel order, as menu entries titled by their
    // screens (the current-state menu lists the same).
    static QList<MenuEntry> screenEntries();
    // A new carousel: the state screens, constructed but not built.
    static QList<BaseForm *> createNextForm();
    // The state of a digital input: 1 while its contact is closed.
    static PairList digitalInputTexts();

    BaseStatusWidget *addStatusNum(quint16 id, int row, int column, bool bits = false);
    BaseStatusWidget *addStatusNum(const QString &name, quint16 id, int row, int column, bool bits = false);
    BaseStatusCheckPswWidget *addStatusNumPsw(quint16 id, quint16 statusId, int row, int column);
    BaseStatusTextWidget *addStatusText(quint16 id, const PairList &texts, int row, int column,
                                        int rowSpan = 1, int columnSpan = 1);
    BaseStatusTextWidget *addStatusText(const QString &name, quint16 id, const PairList &texts, int row,
                                        int column, int rowSpan = 1, int columnSpan = 1);
    // Status rows down one column from firstRow; returns the row below them.
    int addStatusColumn(const QVector<StatusCell> &cells, int column, int firstRow = 0);
    // Any other widget in a cell; it takes no focus either.
    void addCell(QWidget *widget, int row, int column, int rowSpan = 1, int columnSpan = 1);
};
