#pragma once
// What loading, saving and placing a machine type asks of windows and
// services that belong to other parts of the program: the main window's
// machine label and jog boxes, the machine link's controller type and ports,
// the tool library, and the simulation view's moves and read-outs. Each call
// does nothing here; the composition root passes an implementation that
// forwards to the owners as they are built, and tests record the calls.
#include <string>

#include "platform/serial_port_settings.h"
#include "shared/geometry/geometry_types.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::shared {

class MachineNeighbours {
public:
    virtual ~MachineNeighbours() = default;

    // --- main window ---
    // The machine label's text (the label also decides the punch dialect).
    virtual void ShowMachineLabel(const std::string& /*text*/) {}
    // Brings the metric ("1.00mm") or the inch ("0.500 in") jog-step box to the front.
    virtual void BringJogBoxToFront(bool /*metric*/) {}

    // --- machine link ---
    virtual bool MachineLinkOn() const { return false; }
    // A machine file chose the controller type; the record's item is already checked.
    virtual void SelectLinkController(LinkController /*type*/) {}
    virtual void CloseSerialPort(SerialPortRole /*port*/) {}

    // --- questions ---
    // A yes/no question; true for yes.
    virtual bool AskYesNo(const std::string& question) = 0;

    // --- tool library ---
    // "Add Tool To Library", run for an empty library line of a tooling file;
    // it does nothing until start-up has finished.
    virtual void AddToolToLibrary() = 0;

    // --- simulation view ---
    // A tooling file's tool size is taken from the current tool's row, in
    // pixels at the simulation's scale.
    virtual int CurrentToolRow() const = 0;
    virtual float GraphicsScale() const = 0;
    // The material picture's file name changed on a lathe: the billet is
    // shaded with it now, not only at the next new billet.
    virtual void ReloadMaterialPicture() = 0;
    // Where the next queued move starts.
    virtual void SetLastQueuedPosition(const Point3& /*point*/) {}
    // The point the view last drew the tool at.
    virtual void SetDrawnToolPoint(const Point3& /*point*/) {}
    virtual void QueueLinearMove(bool /*queue*/, float /*x*/, float /*y*/, float /*z*/) {}
    virtual void ShowPositionXYZ(float /*x*/, float /*y*/, float /*z*/) {}
    virtual void ShowPositionXZ(float /*x*/, float /*z*/) {}
};

}  // namespace trunovo::shared
