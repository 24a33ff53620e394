#pragma once

#include "basemodeform.h"

// Auto-adaptation of a permanent-magnet motor under vector control: the
// drive measures the line and the transformer and adapts its model.
class RunAutoAdaptationForm : public BaseModeForm
{
    Q_OBJECT
public:
    explicit RunAutoAdaptationForm(QWidget *parent = nullptr);

    // Parameter 1474: the test is set by the controller (0) or by hand (1).
    static constexpr quint16 paramAdaptationType = 1474;
    // Parameter 884: the station's rated current, which bounds the test
    // current.
    static constexpr quint16 paramStationCurrent = 884;

public slots:
    void showWarning() override;

protected:
    QList<FormRow> settingRows() const override;
};
