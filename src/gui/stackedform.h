#pragma once

#include <functional>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

class BaseForm;
class QSlider;
class QStackedLayout;

// The form area: one list of sibling forms, one shown at a time, paged with
// Left and Right (wrapping), with a slider showing the position and an
// optional carousel that pages by itself.
//
// A form's texts are those of the language it was built in, so a language
// change needs the list on show built anew. The area keeps the route the
// operator came by: the list they started from (the main menu, the state
// screens) with the function that builds it, and below it one level per
// button pressed, each built by its parent form. Going back climbs the
// route again, so the list on show can always be rebuilt from its root.
class StackedForm : public QVBoxLayout
{
    Q_OBJECT
public:
    using FormsFactory = std::function<QList<BaseForm *>()>;

    explicit StackedForm(QWidget *parent = nullptr);
    ~StackedForm() override;

    // Replaces (and destroys) the current list and shows forms[index]. A
    // list met before on the route (going back) takes that level's place;
    // any other list starts a route of its own that cannot be rebuilt.
    void addForm(const QList<BaseForm *> &forms, int index, int widgetIndex);
    // Shows the list factory builds (unless empty) and starts the route
    // there.
    void addRootForms(const FormsFactory &factory, int index, int widgetIndex);
    // Shows the forms the current form's button at position index opened.
    void addChildForms(const QList<BaseForm *> &forms, int index);
    // Builds the list on show anew and shows the same form with the same
    // row focused; false when the list's origin is unknown.
    bool rebuildForms();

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
    // One list on the route: how to build it (null: unknown) and the
    // classes of its forms, by which going back finds it again.
    struct RouteLevel
    {
        FormsFactory build;
        QStringList classNames;
    };

    void showForms(const QList<BaseForm *> &forms, int index, int widgetIndex);
    void placeOnRoute();
    void rememberRoot(const RouteLevel &root);
    static QStringList classNames(const QList<BaseForm *> &forms);
    static FormsFactory childrenOf(const FormsFactory &buildParents, int parentIndex);

    QStackedLayout *m_stack;
    QSlider *m_slider;
    QList<BaseForm *> m_forms;
    int m_currentIndex = 0;
    QTimer m_carousel;
    QList<RouteLevel> m_route;
    // Every root shown so far: a list that comes back by another way (the
    // main menu reached from the state screens) starts its route again.
    QList<RouteLevel> m_roots;
};
