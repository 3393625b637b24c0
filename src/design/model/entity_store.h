#pragma once
// The drawing's entities (Entities), addressed by entity number 1 to
// EntityCount. Element 0 exists but is never an entity, and one spare element
// stands past the last. Numbers are stable: erasing only flags an entity, so
// work lists, tool paths and drawing files can hold numbers; entities leave
// only from the end, dropped by the operation that just appended them.
#include <vector>

#include "design/model/geom.h"

namespace trunovo::design {

class EntityStore {
public:
    EntityStore();

    int EntityCount() const { return count_; }

    // Appends one cleared entity and returns its number, the new EntityCount.
    // The only way to add an entity.
    int AddGeom();

    // Entity n, for n from 0 to EntityCount + 1 (element 0 and the spare).
    // Any other number gives a scratch record, cleared on each such call, so
    // a number read from a damaged file or list can never reach outside the
    // store.
    TGeom& Geom(int n);
    const TGeom& Geom(int n) const;
    TGeom& operator[](int n) { return Geom(n); }
    const TGeom& operator[](int n) const { return Geom(n); }
    // 1 to EntityCount.
    bool IsEntity(int n) const { return n >= 1 && n <= count_; }

    // Erased, and so no longer selected; the number stays.
    void EraseGeom(int n);
    // Drops the entities past `count` (count 0 to EntityCount).
    void DropEntitiesAfter(int count);
    // No entities; element 0 cleared.
    void Clear();

private:
    std::vector<TGeom> entities_;
    int count_ = 0;
    mutable TGeom outside_;
};

}  // namespace trunovo::design
