/*
 * Builds the design subsystem's objects in dependency order, wires them to one another and passes
 * the set-up's outward calls on to hooks. The initialiser list makes the set-up, the two
 * expanders, the writer and then the form that takes them; the constructor body adds the helpers
 * that draw through the finished form. MessagesLoaded has to follow once the captions can be read,
 * and the destructor takes the wiring apart before the form goes. A hook that is not set drops its
 * call.
 */
#include "app/ui/design/design_window_parts.h"

#include <QPushButton>

#include "design/ui/drawing_image.h"

namespace trunovo::app {
namespace {
constexpr int kCuttingDataClientHeight = 250;
}  // namespace

// Members are built in the order the header declares them, so setup_ stands before writer_ asks it
// for templates, values and modes, and writer_ stands before form_ receives it. Keep that order
// when adding a member. setup_ is handed *this while the object is still being built; by then only
// c_ and the hooks are ready.
DesignWindowParts::DesignWindowParts(const DesignWindowPartsContext& context)
    : c_(context),
      setup_({c_.Model, c_.Files, c_.Machine, c_.App.MaterialFolderName, c_.PostList, *this, c_.Boxes, c_.Timers}),
      expander_({c_.Model, c_.Numbers, c_.Machine.Machine.Settings, c_.Machine.Messages, c_.Machine.Messenger,
                 c_.PostNeighbours}),
      turningExpander_({c_.Model, c_.Numbers, c_.Machine.Machine.Settings, c_.Machine.Messages,
                        c_.Machine.Messenger, c_.PostNeighbours}),
      writer_({c_.Model, setup_.Templates(), expander_, turningExpander_, setup_.Values(), setup_.Toolpaths(), setup_.Modes(),
               c_.Machine.Messages, c_.WriterNeighbours, c_.Machine.Machine.Settings, c_.Machine.Machine.Tools,
               c_.Numbers}),
      form_(std::make_unique<design::DesignForm>(
          design::DesignFormContext{setup_, c_.Files, c_.Model, c_.Machine.Config, writer_})) {
    texts_ = std::make_unique<shared::CaptionBinding>(form_.get(), c_.Captions);
    setup_.UseWindow(form_.get());
    // The picture is looked up at each call instead of being kept, so the carving gets the image
    // the form holds at that moment, or null while there is no form or image.
    carving_ = std::make_unique<design::PartCarving>(design::PartCarvingContext{
        c_.Model, c_.Machine.Messages, setup_.State().Clearing, setup_.Redraw(), setup_.Modes(), c_.Carving,
        [this]() -> QImage* { return form_ && form_->Image() ? &form_->Image()->Picture() : nullptr; },
        [this] { form_->Redraw(); }});
    // A milling hand-over by the Trunovo button carves the drawn part into
    // the simulator's billet.
    writer_.AutoToolpathGroupsA = [this] { carving_->AutoToolpathGroupsA(); };
    bitmaps_ = std::make_unique<design::DesignBitmapSaver>(
        design::DesignBitmapContext{c_.Model, c_.Machine.Messages, setup_.Redraw(), *carving_, [this] { form_->Redraw(); },
                                    c_.GraphicsScale, c_.Files.FileDialogs()});
    auto* saveBitmap = form_->Control<QPushButton>(QStringLiteral("SaveBitmap"));
    saveBitmap->setEnabled(true);
    QObject::connect(saveBitmap, &QPushButton::clicked, form_.get(),
                     [this] { bitmaps_->SaveBitmapClick(design::BitmapSender::DesignWindow); });
    // The exchange and the form are introduced to each other in both directions. The trace window
    // comes last because it takes ImportStartsRun from the exchange.
    exchange_ = std::make_unique<design::SimulatorExchange>(
        design::SimulatorExchangeContext{c_.Model, setup_, c_.Files, writer_, *carving_, c_.Machine.Messages,
                                         c_.Machine.Messenger, c_.Simulator});
    exchange_->UseWindow(form_.get());
    form_->UseSimulatorExchange(*exchange_);
    trace_ = std::make_unique<design::DesignTraceWindow>(
        design::DesignTraceWindowContext{c_.Model, setup_, writer_, c_.WriterNeighbours, exchange_->ImportStartsRun});
}

void DesignWindowParts::MessagesLoaded() {
    // The window's captions come from the message table, which is read
    // after the window is built.
    setup_.InitDesignForm();
}

DesignWindowParts::~DesignWindowParts() {
    // The cutting-data window outlives this one.
    if (cuttingData_) cuttingData_->ChangeButtonClick = nullptr;
    // This callback uses carving_, so it is cleared before carving_ is destroyed.
    writer_.AutoToolpathGroupsA = nullptr;
    // The helpers go while form_ still stands, as their callbacks draw through it, and carving_
    // goes after bitmaps_ and exchange_, which were both given it.
    bitmaps_.reset();
    trace_.reset();
    exchange_.reset();
    carving_.reset();
    // setup_ is a member and outlives this body, so it must let go of the form before the form is
    // deleted.
    setup_.UseWindow(nullptr);
    texts_.reset();
    form_.reset();
}

void DesignWindowParts::ShowDesignWindow() {
    form_->show();
    // Showing alone would leave a window that is already open behind the others.
    form_->raise();
    form_->activateWindow();
}

// Only the address is kept, so the form has to stay alive until the destructor has cleared its
// ChangeButtonClick.
void DesignWindowParts::UseCuttingDataForm(shared::TCuttingDataForm& form) {
    cuttingData_ = &form;
    form.ChangeButtonClick = [this] { setup_.ChangeButtonClick(); };
}

void DesignWindowParts::OpenCuttingDataWindow() {
    if (!cuttingData_) return;
    shared::TCuttingDataForm& form = *cuttingData_;
    // The client height first, as the window always had it; the layout
    // then sizes the window to the fields the template asks for.
    form.resize(form.width(), kCuttingDataClientHeight);
    form.LayoutCuttingDataForm(setup_.Templates().State().CncMemo, form_->PullDownPanelWidth());
    // Centred after the layout, because the position is worked out from the final size.
    form.move(form_->CentredOverDrawing(form.size()));
    form.show();
    form.raise();
}

void DesignWindowParts::SetUnitFactor(float factor) {
    if (OnUnitFactor) OnUnitFactor(factor);
}

void DesignWindowParts::SetFeedRateLabel(const std::string& text) {
    // The text goes into the caption store and not to the widget, so this works even before a
    // cutting-data window has been handed over.
    c_.Captions.Set(shared::CaptionStore::Caption("TCuttingDataForm", "FeedRateLabel"), text);
    c_.Captions.Changed();
}

void DesignWindowParts::ShowCuttingData() {
    if (OnShowCuttingData) OnShowCuttingData();
}

void DesignWindowParts::ShowProgramLine(int line) {
    if (OnShowProgramLine) OnShowProgramLine(line);
}

design::DesignedToolSize DesignWindowParts::DesignedSize() const {
    return OnDesignedSize ? OnDesignedSize() : design::DesignedToolSize{};
}

}  // namespace trunovo::app
