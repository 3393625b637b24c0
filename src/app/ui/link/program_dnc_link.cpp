/*
 * Builds the DNC link and ties it to the program's editors, menus and keypad timer. Commands enter
 * through menu actions that call the link's click methods; the link reaches back through
 * Neighbours for settings, editors and messages. The keypad timer runs beside it, handing the
 * link's pending key code to the panels. The link is made before the timer's callback and the menu
 * connections, as both dereference it.
 */
#include "app/ui/link/program_dnc_link.h"

#include <QAction>
#include <QMenu>

#include "app/panels/pellith_timer.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/main_panels.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::app {

using services::Layout;

// The link's way back into the program. As a nested class it may use the owner's private parts,
// and it holds only a reference to the owner, so it can be made while the owner is still being
// constructed.
class ProgramDncLink::Neighbours final : public link::DncLinkNeighbours {
public:
    explicit Neighbours(ProgramDncLink& owner) : o_(owner) {}

    void SwitchTextLinkOff() override {
        // Through the link's own switch, so its item, its timer and its
        // port all go off together.
        link::MorrelLink& text = o_.p_.TextLink.Link();
        if (text.Linked()) text.SwitchLink(false);
    }
    shared::SerialPortSettings LinkPortSettings() const override { return o_.p_.Machine.LinkPort; }
    const shared::MachineSettings& Settings() const override { return o_.p_.Machine.Settings; }
    shared::EditorLines& MainEditor() override { return *o_.p_.Window.Panels()->MainEditor(); }
    shared::EditorLines& SecondEditor() override { return *o_.p_.Window.Panels()->SecondEditor(); }
    shared::EditorLines& ActiveEditor() override { return ActiveWidget(); }
    bool DualEdit() const override { return o_.p_.App.Layout.Current == Layout::Dual; }
    void AddActiveEditorLine(const std::string& line) override {
        EditorWidget& editor = ActiveWidget();
        // A line appended to an empty document would follow an empty one.
        if (editor.LineCount() == 0)
            editor.SetLines({line});
        else
            editor.appendPlainText(platform::ToQt(line));
    }
    void Inform(const std::string& text) override { o_.p_.Boxes.Inform(text); }
    std::string TraceFolder() const override { return o_.p_.App.InstallFolder; }
    void EnablePellithTimer(bool on) override { o_.pellithTimer_.SetEnabled(on); }
    void ShowRecords() override {
        // The form is asked for only when there is one; otherwise the request does nothing.
        if (o_.p_.TextLink.HasForm()) o_.p_.TextLink.Form().ShowRecords();
    }

private:
    EditorWidget& ActiveWidget() {
        MainPanelWidgets& panels = *o_.p_.Window.Panels();
        // 0 means the main editor, and any other value the second one. The choice is made at each
        // call, so it follows the focus even between two lines added one after the other.
        return o_.p_.Files.ActiveEditor == 0 ? *panels.MainEditor() : *panels.SecondEditor();
    }
    ProgramDncLink& o_;
};

ProgramDncLink::ProgramDncLink(const ProgramDncLinkParts& parts)
    : p_(parts),
      neighbours_(std::make_unique<Neighbours>(*this)),
      pellithTimer_("PellithTimer", kPellithTimerMs, parts.Mode) {
    // The casts give both branches the common base type, which the conditional operator can't find
    // by itself for two sibling classes. Both clocks are members declared before link_, so the
    // reference stays valid for as long as the link lives.
    platform::Clock& clock =
        parts.Mode == platform::TimerMode::Manual ? static_cast<platform::Clock&>(manualClock_) : systemClock_;
    link_ = std::make_unique<link::DncLink>(
        link::DncLinkParts{clock, parts.CommsArray, parts.Messages, parts.Messenger, *neighbours_}, parts.Mode);
    // The pending key code is fetched from the link at each tick, not once at setup.
    pellithTimer_.SetCallback([this] { PellithTimerTimer(link_->Keypad().PendingKeyCode, p_.Panels); });
    AddMenuItems();
}

// The timer stops before any member is destroyed, because its callback uses link_.
ProgramDncLink::~ProgramDncLink() { pellithTimer_.SetEnabled(false); }

void ProgramDncLink::AddMenuItems() {
    MainWindow& w = p_.Window;
    // The menu items live with the window; the connections go with these
    // parts.
    const auto on = [this, &w](const char* name, void (link::DncLink::*command)()) {
        // A name without a menu item is passed over. The slot captures this and the command by
        // value, as the helper and its reference to the window end with this function.
        // connections_ is the receiver, so destroying it cuts the connections; it is declared last
        // and therefore goes before link_.
        if (QAction* item = w.MenuItem(QString::fromLatin1(name)))
            QObject::connect(item, &QAction::triggered, &connections_, [this, command] { ((*link_).*command)(); });
    };
    on("CncEditorRS2321", &link::DncLink::CncEditorRS2321Click);
    on("Rs232CncEditor1", &link::DncLink::Rs232CncEditor1Click);
    // The transfer commands of the "DNC Link" menu.
    if (QMenu* dnc = w.Menu(QStringLiteral("Dnclink"))) {
        constexpr std::pair<const char*, const char*> kItems[] = {
            {"receivefile1", "Receive File"}, {"Sendfile1", "Send File"}, {"CancelComms1", "Cancel Comms"}};
        // These items must exist before the calls below look them up: "receivefile1" becomes the
        // object name of the item captioned "Receive File", and the same name is then used to
        // connect it.
        for (const auto& [name, caption] : kItems) {
            QAction* item = dnc->addAction(QString::fromLatin1(caption));
            item->setObjectName(QString::fromLatin1(name));
        }
    }
    on("receivefile1", &link::DncLink::ReceiveFile1Click);
    on("Sendfile1", &link::DncLink::SendFile1Click);
    on("CancelComms1", &link::DncLink::CancelComms1Click);
}

}  // namespace trunovo::app
