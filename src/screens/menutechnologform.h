#pragma once

#include "baserowsform.h"

#include <QVector>

// What the technologist's state screen shows: whether and where it is in the
// state screens, and the parameter of each of its fourteen rows, chosen by
// name among the measurements the state screens show (0: row not shown).
class MenuTechnologForm : public BaseRowsForm
{
    Q_OBJECT
public:
    explicit MenuTechnologForm(QWidget *parent = nullptr);

    QList<FormRow> formRows() const override;

    // The parameters a row may show, in the order offered.
    static QList<quint16> offeredParams();
    // A row's choices: nothing, the offered parameters and, when the row
    // holds another one (chosen from elsewhere), that one too, each by
    // the name the state screen gives it.
    static PairList choices(quint16 rowParam);

    static constexpr quint16 paramScreenMode = 1666;
    static constexpr quint16 firstRowParam = 1667;
    static constexpr int chosenRowCount = 14;

public slots:
    void createForm() override;

private:
    // A row that comes to hold a parameter its list lacks (chosen from
    // elsewhere while the screen shows) builds the screen anew, so that the
    // row names it.
    void followRowParam(quint16 id);

    QVector<qint64> m_builtWith;
};
