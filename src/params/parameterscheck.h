#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>

class Parameters;

// One watched datum: whether it is confirmed and the last value word seen.
struct ParameterCheckDef
{
    bool confirmed = false;
    quint32 value = 0;
};

// Keeps the motor, transformer and cable data confirmed or not. Entering a
// value in the settings wizard confirms it; a change from anywhere else
// outside the wizard's editing window withdraws every confirmation. The
// result is mirrored into parameter 1418, and a start is refused while data
// are unconfirmed.
class ParametersCheck : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 paramConfirmed = 1418;
    static constexpr quint16 paramFilterPresent = 713;
    static constexpr quint16 paramInductanceMethod = 1329;
    static constexpr int editingWindowMs = 1800000;

    static constexpr int generalIdListSize = 24;
    static const quint16 generalIdList[generalIdListSize];
    static constexpr int filterIdListSize = 3;
    static const quint16 filterIdList[filterIdListSize];

    ParametersCheck(Parameters *parameters, QObject *parent = nullptr);
    ~ParametersCheck() override;

    // Are all required data confirmed? Raises 1418 when they are.
    bool isConfirmed();
    bool isEditingWindowRunning() const { return m_editingWindow.isActive(); }
    const ParameterCheckDef *entry(quint16 id) const;

public slots:
    void resetConfirm();
    void slotParamUpdated(quint16 id);
    void slotSetValueParam(quint16 id, quint32 value);

private:
    static void fill(QHash<quint16, ParameterCheckDef *> &table, const quint16 *ids, int count,
                     const Parameters *parameters);
    bool allConfirmed(const QHash<quint16, ParameterCheckDef *> &table, const quint16 *ids, int count) const;
    bool isFilterPresent() const;
    // The entry watched for a change report; filter data only with a filter.
    ParameterCheckDef *watchedEntry(quint16 id) const;
    bool sameAtResolution(quint32 word, quint32 previous, qint32 discret) const;

    Parameters *m_params;
    QHash<quint16, ParameterCheckDef *> m_general;
    QHash<quint16, ParameterCheckDef *> m_filter;
    QTimer m_editingWindow;
};
