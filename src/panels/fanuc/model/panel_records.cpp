/*
 * Gives the panels' records their starting MDI data and translates between a panel and the sender,
 * run panel and control that stand for it.
 */
#include "panels/fanuc/model/panel_records.h"

namespace trunovo::fanuc {

// Only the 0 panels get a data list here; the 21i records keep an empty one.
PanelRecords::PanelRecords() {
    (*this)[Panel::Fanuc0M].MdiData = BareMdiData(Panel::Fanuc0M);
    (*this)[Panel::Fanuc0T].MdiData = BareMdiData(Panel::Fanuc0T);
}

std::vector<std::string> BareMdiData(Panel panel) {
    // The title must stay first, since the lines after it are read as address letters. The 0M list
    // has nine lines, the 0T list ten, and a 21i panel would get the title alone.
    std::vector<std::string> data{kMdiDataTitle};
    if (panel == Panel::Fanuc0M) data.insert(data.end(), kMdiLetters0M.begin(), kMdiLetters0M.end());
    if (panel == Panel::Fanuc0T) data.insert(data.end(), kMdiLetters0T.begin(), kMdiLetters0T.end());
    return data;
}

// Not a full inverse of SenderOf: a panel survives the trip to its sender and back, but several
// senders end at the 0M panel.
Panel PanelOf(services::Sender sender) {
    switch (sender) {
        case services::Sender::Fanuc0T: return Panel::Fanuc0T;
        case services::Sender::Fanuc21iM: return Panel::Fanuc21iM;
        case services::Sender::Fanuc21iT: return Panel::Fanuc21iT;
        default: return Panel::Fanuc0M;
    }
}

services::Sender SenderOf(Panel panel) {
    switch (panel) {
        case Panel::Fanuc0T: return services::Sender::Fanuc0T;
        case Panel::Fanuc21iM: return services::Sender::Fanuc21iM;
        case Panel::Fanuc21iT: return services::Sender::Fanuc21iT;
        case Panel::Fanuc0M: break;
    }
    return services::Sender::Fanuc0M;
}

shared::RunPanel RunPanelOf(Panel panel) {
    switch (panel) {
        case Panel::Fanuc0T: return shared::RunPanel::Fanuc0T;
        case Panel::Fanuc21iM: return shared::RunPanel::Fanuc21iM;
        case Panel::Fanuc21iT: return shared::RunPanel::Fanuc21iT;
        case Panel::Fanuc0M: break;
    }
    return shared::RunPanel::Fanuc0M;
}

shared::ControlType ControlOf(Panel panel) {
    switch (panel) {
        case Panel::Fanuc0T: return shared::ControlType::FanucTurn1;
        case Panel::Fanuc21iM: return shared::ControlType::Fanuc21iM;
        case Panel::Fanuc21iT: return shared::ControlType::Fanuc21iT;
        case Panel::Fanuc0M: break;
    }
    return shared::ControlType::FanucMill1;
}

}  // namespace trunovo::fanuc
