#include "panels/heidenhain/program/auto_store.h"

#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/text/word_reader.h"

namespace trunovo::heidenhain {

AutoStore::AutoStore(const AutoStoreParts& parts)
    : p_(parts), timer_("AutoStoretimer", kAutoStoreIntervalMs, parts.TimerMode) {
    timer_.SetCallback([this] { AutoStoretimerTimer(); });
}

bool AutoStore::IsoPanelShown() const {
    return p_.Around.PanelShown() && p_.Around.Dialect() == shared::ControlType::HeidenHainISO1;
}

void AutoStore::AutoStore1Click() {
    p_.Config.AutoStore = !p_.Config.AutoStore;
    ApplyTimer();
}

void AutoStore::ApplyTimer() { timer_.SetEnabled(p_.Config.AutoStore && IsoPanelShown()); }

void AutoStore::AutoStoretimerTimer() {
    // A turn that comes after the control changed writes nothing and ends
    // the timer.
    if (!IsoPanelShown()) {
        Stop();
        return;
    }
    const std::vector<std::string>& list = p_.Grid.State().IsoList;
    if ((p_.ProgramRunning && p_.ProgramRunning()) || p_.Panel.DialogueOpen || list.empty()) return;
    std::string number;
    shared::WordReader words;
    if (!words.WordTextKeepPercent('%', list.front(), number) || number.empty()) return;
    // The number names the files: one that would reach into another folder
    // is no program number.
    if (!platform::IsPlainName(number)) return;
    p_.Grid.ProgramNumber() = number;

    const std::string folder = platform::JoinPath(p_.PanelDataFolder, p_.Around.ControlFolder());
    // A "12.iso" spelled otherwise is written over, not doubled.
    for (const std::string& name : {number + ".ISO", std::string(kMemoryFile)}) {
        const std::string path = platform::RealPath(platform::JoinPath(folder, name));
        if (platform::WriteTextLines(path, list)) continue;
        // Said once, not every five seconds: the timer stops until the
        // panel comes on screen again.
        Stop();
        p_.Around.ShowMessagePaused(p_.Around.MessageText(kMsgAutoStoreNotWritten) + "  " + path);
        return;
    }
    const std::string settings = platform::JoinPath(p_.Config.CncDir, p_.Around.ControlFolder());
    p_.Around.SaveMachineSettings(platform::RealPath(platform::JoinPath(settings, number)));
    p_.Around.SaveMachineSettings(platform::RealPath(platform::JoinPath(settings, kMemoryBase)));
}

}  // namespace trunovo::heidenhain
