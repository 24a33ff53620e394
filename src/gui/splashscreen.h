#pragma once

#include "progressbardialog.h"

// The start-up progress: the count of parameter values still awaited in
// the first synchronisation. Its texts are English, since the translations
// are not loaded yet. Rejecting it quits the application; once hidden it
// deletes itself.
class SplashScreen : public ProgressBarDialog
{
    Q_OBJECT
public:
    explicit SplashScreen(const QString &text, QWidget *parent = nullptr);
    ~SplashScreen() override;

public slots:
    void slotSyncBegin(int count);
    void slotSyncCount(int count);
    void reject() override;

protected:
    void hideEvent(QHideEvent *event) override;
};
