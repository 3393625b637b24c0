#pragma once
// The key groups the dialogue tells apart: both keypads' ENT, NO ENT,
// arrows, INSERT and axis keys.
#include "panels/heidenhain/keys/panel_keys.h"

namespace trunovo::heidenhain {

inline bool IsEnt(PanelKey key) { return key == PanelKey::ButtonEnt || key == PanelKey::ButtonEnt155; }
inline bool IsNoEnt(PanelKey key) { return key == PanelKey::ButtonNoEnt || key == PanelKey::ButtonNoEnt155; }
inline bool IsRightArrow(PanelKey key) {
    return key == PanelKey::ButtonRightArrow || key == PanelKey::ButtonRightArrow155;
}
inline bool IsLeftArrow(PanelKey key) {
    return key == PanelKey::ButtonLeftArrow || key == PanelKey::ButtonLeftArrow155;
}
// ENT, NO ENT and DEL of any keypad, the ISO keypad's among them.
inline bool IsAnyEnt(PanelKey key) { return IsEnt(key) || key == PanelKey::ISOEnt; }
inline bool IsAnyNoEnt(PanelKey key) { return IsNoEnt(key) || key == PanelKey::ISONoEnt; }
inline bool IsAnyDel(PanelKey key) {
    return key == PanelKey::ButtonDel || key == PanelKey::ButtonDel155 || key == PanelKey::ISODel;
}
inline bool IsInsert(PanelKey key) { return key == PanelKey::ButtonInsert || key == PanelKey::ButtonInsert155; }
inline bool IsAxisKey(PanelKey key) {
    return key == PanelKey::Xbutton || key == PanelKey::Ybutton || key == PanelKey::Zbutton ||
           key == PanelKey::ButtonX155 || key == PanelKey::ButtonY155 || key == PanelKey::ButtonZ155;
}

}  // namespace trunovo::heidenhain
