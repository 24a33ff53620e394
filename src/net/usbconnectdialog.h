#pragma once

#include "dialog.h"

// Asked when a USB drive is plugged into the controller: copy the logs to
// it, update the panel's software from it, or do nothing.
class UsbConnectDialog : public Dialog
{
    Q_OBJECT
public:
    explicit UsbConnectDialog(QWidget *parent = nullptr);
    ~UsbConnectDialog() override;

public slots:
    void copyLog();
    void updateSoft();
};
