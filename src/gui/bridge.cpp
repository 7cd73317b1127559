/*
 * Redraw requests collapse into one queued frame, and `frame_now` carries the view's state to the
 * areas, then to the list models, then sends the waiting scroll and focus requests. Input from QML
 * runs through `act`, which applies a pending frame before the handler. The shared instance
 * pointer must be set before QML asks for the singleton.
 */
#include "gui/bridge.hpp"

#include <QMetaObject>
#include <QQmlEngine>

#include "app/keyboard.hpp"
#include "app/row_handlers.hpp"
#include "gui/key_names.hpp"

namespace vornix {

namespace {

Bridge* instance = nullptr;

}  // namespace

// The bridge becomes the QObject parent and so deletes the area.
BridgeArea::BridgeArea(Bridge& bridge) : QObject(&bridge), bridge_(bridge) {}

Bridge::Bridge(QObject* parent)
    : QObject(parent),
      theme_(new ThemeArea(*this)),
      header_(new HeaderArea(*this)),
      banners_(new BannerArea(*this)),
      body_(new BodyArea(*this)),
      detail_(new DetailArea(*this)),
      footer_(new FooterArea(*this)),
      editor_(new EditorArea(*this)),
      alert_(new AlertArea(*this)),
      settings_(new SettingsArea(*this)),
      results_(new ResultListModel(this)),
      suggestions_(new SuggestionListModel(this)),
      chips_(new ChipListModel(this)) {
    // Frames refresh the areas in this order. The alert is left out, so no frame refreshes it;
    // `release` drops it.
    areas_ = {theme_, header_, banners_, body_, detail_, footer_, editor_, settings_};
}

Bridge::~Bridge() {
    // Another bridge may have been set since, and its pointer must stay.
    if (instance == this) instance = nullptr;
}

Bridge* Bridge::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine would own the singleton and delete it along with itself.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

void Bridge::set_instance(Bridge* bridge) {
    instance = bridge;
}

void Bridge::attach(std::shared_ptr<Vornix> view) {
    view_ = std::move(view);
    frame_now();
}

void Bridge::release() {
    alert_->drop();
    // A flush still in the event queue then finds nothing to do.
    frame_pending_ = false;
    // Handlers running now keep their own reference; the view ends with the last of them.
    view_.reset();
}

void Bridge::request_frame() {
    if (frame_pending_) return;
    frame_pending_ = true;
    // Queued, so the frame waits until the running handler returns. With `this` as context, Qt
    // discards the call if the bridge is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { flush(); }, Qt::QueuedConnection);
}

void Bridge::flush() {
    if (frame_pending_) frame_now();
}

void Bridge::act(const std::function<void(Vornix&)>& action) {
    flush();
    // A strong reference for the handler's duration: a handler may close the window.
    if (const std::shared_ptr<Vornix> view = view_) action(*view);
}

void Bridge::request_scroll(ScrollList list, std::optional<std::size_t> row) {
    scrolls_.emplace_back(list, row);
    request_frame();
}

void Bridge::request_focus() {
    focus_pending_ = true;
    request_frame();
}

void Bridge::frame_now() {
    // Cleared before the work, so a request made during the refresh queues another frame. Without
    // a view, scrolls and focus stay stored for the first frame after `attach`.
    frame_pending_ = false;
    if (!view_) return;
    // The controller ran the frame stages with the change; only the palette is wanted here.
    bool dark = view_->dark;
    const Palette palette = theme_palette(view_->settings.mode, view_->shell->appearance(), dark);
    for (BridgeArea* area : areas_) area->refresh(*view_, palette);
    results_->refresh(*view_, palette);
    suggestions_->refresh(*view_, palette);
    chips_->refresh(*view_, palette);
    // Scrolls and focus go after the models, so a row asked for already exists in the list.
    for (const auto& [list, row] : std::exchange(scrolls_, {})) {
        // The queue was swapped out before the loop, so a slot asking for another scroll cannot
        // alter the vector being walked.
        const int which = list == ScrollList::Suggestions ? 0 : 1;
        Q_EMIT scrollRequested(which, row ? static_cast<int>(*row) : -1);
    }
    if (std::exchange(focus_pending_, false)) Q_EMIT focusRequested();
}

bool Bridge::keyDown(int key, int modifiers, const QString& text) {
    // `act` runs the lambda before returning, so capturing locals by reference is sound; without a
    // view this stays false.
    bool handled = false;
    act([&](Vornix& view) {
        handled = handle_key_down(
            view, key_event_from_qt(key, Qt::KeyboardModifiers::fromInt(modifiers), text));
    });
    return handled;
}

void Bridge::focusView() {
    act([](Vornix& view) { on_focus(view); });
}

void Bridge::titleBarClicked(int clicks) {
    act([clicks](Vornix& view) {
        on_title_bar_double_click(view, static_cast<unsigned>(std::max(clicks, 0)));
    });
}

void Bridge::quit() {
    Q_EMIT quitRequested();
}

}  // namespace vornix
