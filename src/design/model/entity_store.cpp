/*
 * Holds the entities in a vector kept at count_ + 2 elements, which gives element 0 and the spare
 * their places.
 */
#include "design/model/entity_store.h"

namespace trunovo::design {

EntityStore::EntityStore() { Clear(); }

int EntityStore::AddGeom() {
    ++count_;
    // Resizing may move the elements, so references obtained from Geom earlier must not be used
    // afterwards.
    entities_.resize(static_cast<std::size_t>(count_) + 2);
    // The new entity takes over the old spare, which callers can write to through Geom.
    entities_[static_cast<std::size_t>(count_)] = TGeom{};
    return count_;
}

TGeom& EntityStore::Geom(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= entities_.size()) {
        // All outside numbers share this one record, so a second such call wipes what the first
        // returned.
        outside_ = TGeom{};
        return outside_;
    }
    return entities_[static_cast<std::size_t>(n)];
}

const TGeom& EntityStore::Geom(int n) const {
    if (n < 0 || static_cast<std::size_t>(n) >= entities_.size()) {
        outside_ = TGeom{};
        return outside_;
    }
    return entities_[static_cast<std::size_t>(n)];
}

void EntityStore::EraseGeom(int n) {
    if (!IsEntity(n)) return;
    TGeom& g = Geom(n);
    g.Erased = 1;
    g.Selected = 0;
}

void EntityStore::DropEntitiesAfter(int count) {
    if (count < 0 || count >= count_) return;
    count_ = count;
    entities_.resize(static_cast<std::size_t>(count_) + 2);
    // Dropping from 5 to 3 turns former entity 4 into the spare, so its data is cleared.
    entities_[static_cast<std::size_t>(count_) + 1] = TGeom{};
}

void EntityStore::Clear() {
    count_ = 0;
    entities_.assign(2, TGeom{});
}

}  // namespace trunovo::design
