#pragma once

#include <functional>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

class BaseForm;
class QSlider;
class QStackedLayout;

// The form area: one list of sibling forms, one shown at a time, paged with
// Left and Right (wrapping), with a slider showing the position and an
// optional carousel that pages by itself.
//
// The area keeps the route the operator came by: the list they started
// from (the main menu, the state screens) and above it one level per list
// opened since, each with the function that builds it. Forms never name
// their parents: a form asks to go back, to open the forms of one of its
// buttons or to be rebuilt, and the area does it along the route. Every
// level can be built anew from its factory, so going back, a language
// change and a rebuild all show fresh forms read from the store.
class StackedForm : public QVBoxLayout
{
    Q_OBJECT
public:
    using FormsFactory = std::function<QList<BaseForm *>()>;

    explicit StackedForm(QWidget *parent = nullptr);
    ~StackedForm() override;

    // Starts a new route at the list factory builds (unless empty) and shows
    // its form at index, focusing the button of child widgetIndex.
    void showRoot(const FormsFactory &factory, int index, int widgetIndex);
    // Opens a list from elsewhere (a screen's own button, the settings
    // wizard after a refused start): a level above the route, so going back
    // returns to the form and row that opened it.
    void openForms(const FormsFactory &factory, int index);
    // The same for a list built by the caller: it cannot be built anew, so
    // a rebuild or a language change keeps it as it is.
    void openForms(const QList<BaseForm *> &forms, int index, int widgetIndex);
    // Back from the form on show along the route; from a root it emits
    // signalRootBack.
    void goBack();
    // Builds the list on show anew and shows the same form with the same
    // row focused; false when the list cannot be built anew.
    bool rebuildForms();

    void setCurrentForm(int index, int widgetIndex);
    BaseForm *currentForm() const;
    int currentIndexForm() const { return m_currentIndex; }
    QList<BaseForm *> formsList() const { return m_forms; }
    // How many lists the route holds, the root included.
    int routeDepth() const { return m_route.size(); }
    void removeAllWidgets();
    // Pages every parameter 762 seconds while on (0: never).
    void setCarouselEnabled(bool on);
    bool isCarouselActive() const { return m_carousel.isActive(); }
    bool isSliderVisible() const;

    // While a dialog is open or a row is being edited a rebuild waits this
    // long and looks again.
    static constexpr int rebuildRetryMs = 500;

public slots:
    void slotPrevForm();
    void slotNextForm();

signals:
    void setTextTitle(const QString &title);
    void setTextInfo(const QString &info);
    void signalSwitchPage(bool showLeft, bool showRight);
    // The forms on show are about to be replaced.
    void signalFormsReplaced();
    // Back from a list with nothing below it on the route.
    void signalRootBack(BaseForm *shown);
    // The form on show asks for the reminder of the drive's auto-adaptation.
    void signalAdaptationNeeded();

private:
    enum class Opening
    {
        Root, // the start of the route
        Children, // by a form-opening button of the level below
        Elsewhere, // by openForms
    };

    // One list on the route: how to build it (null: it cannot be), how it
    // was opened, and, once left for a level above, which form and row were
    // on show.
    struct RouteLevel
    {
        FormsFactory build;
        Opening opening = Opening::Root;
        QString shownName;
        int shownIndex = 0;
        int shownRow = 0;
    };

    void showForms(const QList<BaseForm *> &forms, int index, int widgetIndex);
    void openChildren(BaseForm *parent, const QList<BaseForm *> &children, int index);
    void pushLevel(const FormsFactory &build, Opening opening);
    void requestRebuild(BaseForm *form);
    void rebuildWhenFree();
    void connectForm(BaseForm *form);
    static int indexOfName(const QList<BaseForm *> &forms, const QString &name, int place);
    static FormsFactory childrenOf(const FormsFactory &buildParents, const QString &parentName,
                                   int parentIndex);

    QStackedLayout *m_stack;
    QSlider *m_slider;
    QList<BaseForm *> m_forms;
    int m_currentIndex = 0;
    QTimer m_carousel;
    QList<RouteLevel> m_route;
    // Rebuild requests of the form on show, folded into one.
    QTimer m_rebuildTimer;
    QPointer<BaseForm> m_rebuildForm;
};
