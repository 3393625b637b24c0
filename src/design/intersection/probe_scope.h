#pragma once
// A temporary line in the drawing that the kernel crosses with entities,
// for the routines that measure shapes by probing them (the extreme points,
// the area rows). While the scope lives the kernel runs in ExtendIntersect
// mode alone with its messages 419 and 427 kept quiet (a probe's misses are
// expected); afterwards the caller's mode, message switch and shown entity
// number are put back.
#include <string>

#include "design/model/design_model.h"

namespace trunovo::design {

class ProbeScope {
public:
    explicit ProbeScope(DesignModel& model);
    ~ProbeScope();
    ProbeScope(const ProbeScope&) = delete;
    ProbeScope& operator=(const ProbeScope&) = delete;

    // Appends the temporary line; its number.
    int AddProbe(shared::Point2 from, shared::Point2 to);
    // Moves probe n to new ends (derived values recomputed).
    void MoveProbe(int probe, shared::Point2 from, shared::Point2 to);
    // Drops the probe and everything appended after it.
    void RemoveProbe(int probe);

private:
    DesignModel& m_;
    IntersectionMode mode_;
    bool quiet_;
    std::string shownNumber_;
};

}  // namespace trunovo::design
