#pragma once

#include <QList>
#include <QTimer>
#include <QVBoxLayout>

class BaseForm;
class QSlider;
class QStackedLayout;

// The form area: one list of sibling forms, one shown at a time, paged with
// Left and Right (wrapping), with a slider showing the position and an
// optional carousel that pages by itself.
class StackedForm : public QVBoxLayout
{
    Q_OBJECT
public:
    explicit StackedForm(QWidget *parent = nullptr);
    ~StackedForm() override;

    // Replaces (and destroys) the current list and shows forms[index].
    void addForm(const QList<BaseForm *> &forms, int index, int widgetIndex);
    void setCurrentForm(int index, int widgetIndex);
    BaseForm *currentForm() const;
    int currentIndexForm() const { return m_currentIndex; }
    QList<BaseForm *> formsList() const { return m_forms; }
    void removeAllWidgets();
    // Pages every parameter 762 seconds while on (0: never).
    void setCarouselEnabled(bool on);
    bool isCarouselActive() const { return m_carousel.isActive(); }
    bool isSliderVisible() const;

public slots:
    void slotPrevForm();
    void slotNextForm();

signals:
    void setTextTitle(const QString &title);
    void setTextInfo(const QString &info);
    void signalSwitchPage(bool showLeft, bool showRight);

private:
    QStackedLayout *m_stack;
    QSlider *m_slider;
    QList<BaseForm *> m_forms;
    int m_currentIndex = 0;
    QTimer m_carousel;
};
