#pragma once

#include "progressbardialog.h"

class QTimer;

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

private:
    // The store counts down once per value, some thirty times a frame of the
    // link, while the link waits for it; a progress bar repaints at once on
    // every new value, so the count is shown at most once per interval.
    static constexpr int countRedrawMs = 40;
    QTimer *m_countRedraw;
    int m_count = 0;
};
