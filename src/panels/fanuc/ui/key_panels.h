#pragma once
// The keys of a panel window: the key pad beside the screen, the three
// machine-key panels under it, the 21i soft-key bar and the 0 panels'
// compact buttons. Every key is a button named by its control name; the
// window hands its clicks, presses, releases and the mouse passing over it
// on by that name. A key pair that replaces itself (a switch's plain and
// lit faces, the traverse key's off and on faces) stands in one place.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QSize>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include "panels/fanuc/model/panel_variant.h"

namespace trunovo::fanuc {

struct PanelKeyEvents {
    std::function<void(const std::string&)> Click;
    std::function<void(const std::string&)> Press;
    std::function<void(const std::string&)> Release;
    std::function<void(const std::string&)> Hover;
};

// The second face of a key that has one ("SinglBlock1" for "SinglBlock",
// "TrvrsOn" for "TrvrsOff"); empty for the others.
std::string TwinFaceOf(const std::string& name);

// A group of keys in rows, each key of the given size, as a child of
// parent named `name`; every button (twin faces too) is entered in
// buttons by its name.
QWidget* BuildKeyGroup(QWidget* parent, const QString& name, const std::vector<PanelKeyRow>& rows, QSize keySize,
                       const PanelKeyEvents& events, std::map<std::string, QToolButton*>& buttons);

// The look of the panels' keys: dark keys, and a lit face on the disabled
// key of a group (the selected mode or rate).
QString KeyStyleSheet();

}  // namespace trunovo::fanuc
