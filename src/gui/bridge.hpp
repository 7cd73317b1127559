#pragma once
// The QObject bridge between the main view state and QML, registered as the singleton `App`.
// It owns the view (the only strong reference besides running handlers), the window's areas
// and its two list models. After every redraw request it runs one frame: the frame stages,
// then each area and model re-reads only what it shows and tells QML what changed. Every
// input from QML goes through `act`, which first applies a frame still pending, so a handler
// always acts on what the user sees. Main thread only.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/main_view.hpp"
#include "gui/alert_area.hpp"
#include "gui/banner_area.hpp"
#include "gui/body_area.hpp"
#include "gui/chip_list_model.hpp"
#include "gui/detail_area.hpp"
#include "gui/editor_area.hpp"
#include "gui/footer_area.hpp"
#include "gui/header_area.hpp"
#include "gui/result_list_model.hpp"
#include "gui/settings_area.hpp"
#include "gui/suggestion_list_model.hpp"
#include "gui/theme_area.hpp"

class QQmlEngine;
class QJSEngine;
class QQuickWindow;

namespace vornix {

class Bridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(ThemeArea* theme READ theme CONSTANT)
    Q_PROPERTY(HeaderArea* header READ header CONSTANT)
    Q_PROPERTY(BannerArea* banners READ banners CONSTANT)
    Q_PROPERTY(BodyArea* body READ body CONSTANT)
    Q_PROPERTY(DetailArea* detail READ detail CONSTANT)
    Q_PROPERTY(FooterArea* footer READ footer CONSTANT)
    Q_PROPERTY(EditorArea* editor READ editor CONSTANT)
    Q_PROPERTY(AlertArea* alert READ alert CONSTANT)
    Q_PROPERTY(SettingsArea* settings READ settings CONSTANT)
    Q_PROPERTY(ResultListModel* results READ results CONSTANT)
    Q_PROPERTY(SuggestionListModel* suggestions READ suggestions CONSTANT)
    Q_PROPERTY(ChipListModel* chips READ chips CONSTANT)

  public:
    // Not default-constructible, so QML takes the instance from create().
    explicit Bridge(QObject* parent);
    ~Bridge() override;

    // The instance QML gets; set by the window before it loads QML.
    static Bridge* create(QQmlEngine*, QJSEngine*);
    static void set_instance(Bridge* bridge);

    // Takes the view once new_main_view has built it, and shows its first frame.
    void attach(std::shared_ptr<Vornix> view);
    // Drops the view: with the window gone, late answers and tasks find nothing.
    void release();
    const Vornix* view() const { return view_.get(); }
    Vornix* view() { return view_.get(); }

    // Coalesced: one frame per turn of the event loop, however many requests came.
    void request_frame();
    // Runs a pending frame now, or nothing when none is pending.
    void flush();
    // Runs `action` on the view after a pending frame, when the view still exists.
    void act(const std::function<void(Vornix&)>& action);

    // Applied after the model update of the next frame.
    void request_scroll(ScrollList list, std::optional<std::size_t> row);
    void request_focus();

    ThemeArea* theme() { return theme_; }
    HeaderArea* header() { return header_; }
    BannerArea* banners() { return banners_; }
    BodyArea* body() { return body_; }
    DetailArea* detail() { return detail_; }
    FooterArea* footer() { return footer_; }
    EditorArea* editor() { return editor_; }
    AlertArea* alert() { return alert_; }
    SettingsArea* settings() { return settings_; }
    ResultListModel* results() { return results_; }
    SuggestionListModel* suggestions() { return suggestions_; }
    ChipListModel* chips() { return chips_; }

    // A key press on the main view; true when the view handled it.
    Q_INVOKABLE bool keyDown(int key, int modifiers, const QString& text);
    // A left press that no element took: the view takes the focus again.
    Q_INVOKABLE void focusView();
    Q_INVOKABLE void titleBarClicked(int clicks);
    // The Quit action, from its key binding or the menu.
    Q_INVOKABLE void quit();

  Q_SIGNALS:
    // list: 0 the suggestions, 1 the results; row -1 means the top.
    void scrollRequested(int list, int row);
    void focusRequested();
    void quitRequested();

  private:
    void frame_now();

    std::shared_ptr<Vornix> view_;
    bool frame_pending_ = false;
    std::vector<std::pair<ScrollList, std::optional<std::size_t>>> scrolls_;
    bool focus_pending_ = false;

    ThemeArea* theme_;
    HeaderArea* header_;
    BannerArea* banners_;
    BodyArea* body_;
    DetailArea* detail_;
    FooterArea* footer_;
    EditorArea* editor_;
    AlertArea* alert_;
    SettingsArea* settings_;
    ResultListModel* results_;
    SuggestionListModel* suggestions_;
    ChipListModel* chips_;
    std::vector<BridgeArea*> areas_;
};

}  // namespace vornix
