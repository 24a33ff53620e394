#pragma once

#include "progressbardialog.h"

class QTimer;

// The start-up progress: the parameter values received of all those the
// first synchronisation asks for. It is shown before the language is known,
// so it starts in the source texts and follows the language once the
// controller reports it. Rejecting it quits the application; once hidden it
// deletes itself.
class SplashScreen : public ProgressBarDialog
{
    Q_OBJECT
public:
    explicit SplashScreen(QWidget *parent = nullptr);
    ~SplashScreen() override;

    int received() const { return m_received; }

public slots:
    void slotSyncBegin(int count);
    // remaining: the values still awaited.
    void slotSyncCount(int remaining);
    void reject() override;

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void translateTexts();

    // The store counts once per value, some thirty times a frame of the
    // link, while the link waits for it; a progress bar repaints at once on
    // every new value, so the count is shown at most once per interval.
    static constexpr int countRedrawMs = 40;
    QTimer *m_countRedraw;
    int m_total = 0;
    int m_received = 0;
};
