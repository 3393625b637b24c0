#include "design/toolpaths/profile_ordering.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "design/entities/derived_values.h"
#include "design/model/coincident_entities.h"
#include "design/mouse/reverse_entity.h"
#include "design/toolpaths/toolpath_messages.h"
#include "shared/text/text_clean.h"

namespace trunovo::design {
namespace {

bool Within(float a, float b, float tol) { return std::fabs(a - b) < tol; }

bool PointsMeet(shared::Point2 p, shared::Point2 q, float tol) { return Within(p.X, q.X, tol) && Within(p.Y, q.Y, tol); }

// Lines, arcs and leads: what a chain is made of.
bool IsChainable(int type) { return (type >= 0 && type <= 3) || (type >= 17 && type <= 24); }

// Everything a program can cut or use: lines, arcs, shapes, points, tool
// items, leads, fill seeds and punch tools.
bool IsMachinable(int type) {
    return (type >= 0 && type <= 3) || type == 5 || type == 6 || (type >= 10 && type <= 13) ||
           (type >= 16 && type <= 24) || type == 28 || type == 29;
}

// One candidate of the chain: its entity and whether it is still free. The
// candidates stand on the first lines of SelectedList in the same order,
// each marked with a leading blank while it is free.
struct Candidate {
    int Entity = 0;
    bool Free = true;
};

class ProfileChain {
public:
    ProfileChain(DesignModel& model, int start) : m_(model), start_(start) {}

    // Lists the candidates in entity order.
    void GatherCandidates() {
        const TGeom& q = m_.Geom(start_);
        for (int n = 1; n <= m_.EntityCount(); ++n) {
            if (n == start_) continue;
            const TGeom& g = m_.Geom(n);
            if (g.Erased || g.Selected || g.Hidden || g.Fixed || !(g.Layer == q.Layer) || !IsChainable(g.GeomType))
                continue;
            // A copy lying on the start or on a candidate already gathered
            // would take the chain round the contour a second time.
            if (SameGeometry(m_, start_, n) || std::any_of(candidates_.begin(), candidates_.end(), [&](const Candidate& c) {
                    return SameGeometry(m_, c.Entity, n);
                }))
                continue;
            m_.SelectedList.Lines.push_back(" " + std::to_string(n));
            candidates_.push_back({n, true});
        }
    }

    void Grow(bool joinMode) {
        m_.OrderedList.Clear();
        m_.OrderedList.Add(start_);
        // Each round that goes on takes a free candidate in phase 4, so
        // there are at most as many rounds as candidates.
        for (;;) {
            while (ScanFree(/*exact=*/true)) {
            }
            while (ScanFree(/*exact=*/false)) {
            }
            if (joinMode) return;
            LinkReversedLines();
            if (!TakeOneMore()) return;
        }
    }

private:
    int Last() const { return m_.OrderedList.Last(); }

    void Take(std::size_t i, bool chainValues) {
        Candidate& c = candidates_[i];
        c.Free = false;
        std::string& line = m_.SelectedList.Lines[i];
        if (!line.empty() && line.front() == ' ') line.erase(0, 1);
        m_.OrderedList.Add(c.Entity);
        m_.ToolpathList.Add(c.Entity);
        if (!chainValues) return;
        TGeom& g = m_.Geom(c.Entity);
        g.OffsetSide = m_.Geom(start_).OffsetSide;
        g.ChainNumber = start_;
    }

    // Phases 1 and 2: one scan over the free candidates that are not
    // linking lines. True when it took any.
    bool ScanFree(bool exact) {
        bool took = false;
        for (std::size_t i = 0; i < candidates_.size(); ++i) {
            const Candidate& c = candidates_[i];
            if (!c.Free || m_.Geom(c.Entity).Reverse) continue;
            const bool follows = exact ? EndMeetsStart(m_, Last(), c.Entity)
                                       : ChainNext(m_, Last(), c.Entity, m_.JoinTolerance);
            if (!follows) continue;
            Take(i, true);
            took = true;
        }
        return took;
    }

    // Phase 3: the chain's own linking lines that continue it are listed
    // once more, so that the writer crosses them.
    void LinkReversedLines() {
        const WorkList listed = m_.ToolpathList;
        for (int k = 0; k < listed.Count(); ++k) {
            const int n = listed.NumberAt(k);
            if (!m_.Entities.IsEntity(n)) continue;
            TGeom& g = m_.Geom(n);
            g.ChainNumber = 0;
            if (!g.Reverse || !EndMeetsStartJoin(m_, Last(), n)) continue;
            m_.SelectedList.Add(n);
            m_.OrderedList.Add(n);
            m_.ToolpathList.Add(n);
        }
    }

    // Phase 4: the first free candidate that continues the chain, linking
    // lines included. Trying one may turn it round even when it is then
    // not taken.
    bool TakeOneMore() {
        for (std::size_t i = 0; i < candidates_.size(); ++i) {
            const Candidate& c = candidates_[i];
            if (!c.Free) continue;
            if (!ChainNext(m_, Last(), c.Entity, m_.JoinTolerance) || m_.Geom(c.Entity).Selected) continue;
            Take(i, false);
            return true;
        }
        return false;
    }

    DesignModel& m_;
    int start_;
    std::vector<Candidate> candidates_;
};

}  // namespace

bool EndMeetsStart(const DesignModel& model, int a, int b) {
    return PointsMeet(model.Geom(a).End(), model.Geom(b).Start(), model.DrawingTolerance);
}

bool StartMeetsEnd(const DesignModel& model, int a, int b) {
    return PointsMeet(model.Geom(a).Start(), model.Geom(b).End(), model.JoinTolerance);
}

bool EndMeetsStartJoin(const DesignModel& model, int a, int b) {
    return PointsMeet(model.Geom(a).End(), model.Geom(b).Start(), model.JoinTolerance);
}

bool ChainNext(DesignModel& model, int a, int b, float tol) {
    const shared::Point2 end = model.Geom(a).End();
    if (PointsMeet(end, model.Geom(b).End(), tol)) {
        ReverseEntity(model, b);
    } else if (!PointsMeet(end, model.Geom(b).Start(), tol)) {
        return false;
    }
    TGeom& g = model.Geom(b);
    g.StartX = end.X;
    g.StartY = end.Y;
    if (IsLineType(g.GeomType)) {
        UpdateGeomDerived(model, b);
    } else if (IsArcType(g.GeomType)) {
        UpdateArcGeom(model, b);
    }
    return true;
}

void KeepChainableItems(DesignModel& model) {
    model.SelectedList = model.ToolpathList;
    model.ToolpathList.Clear();
    for (int i = 0; i < model.SelectedList.Count(); ++i) {
        const int n = model.SelectedList.NumberAt(i);
        if (!model.Entities.IsEntity(n)) continue;
        const int type = model.Geom(n).GeomType;
        // 26 and 27 are the codes of joined pocket rings.
        if (IsChainable(type) || type == 26 || type == 27)
            model.ToolpathList.Lines.push_back(model.SelectedList.Lines[static_cast<std::size_t>(i)]);
    }
}

void DeselectNonMachinable(DesignModel& model) {
    for (int n = 1; n <= model.EntityCount(); ++n)
        if (!IsMachinable(model.Geom(n).GeomType)) model.Geom(n).Selected = 0;
}

OrderResult OrderProfile(DesignModel& model, bool joinMode) {
    if (joinMode) KeepChainableItems(model);
    if (model.ToolpathList.Empty()) return OrderResult::NothingListed;
    model.SelectedList.Clear();
    const int start = model.ToolpathList.Last();
    // A line that names no entity gives no chain.
    if (!model.Entities.IsEntity(start)) return OrderResult::Ordered;
    TGeom& q = model.Geom(start);
    if (q.GeomType == geom_type::CircularPocket || q.GeomType == geom_type::Circle) {
        q.ProfileFlag = q.GeomType == geom_type::Circle ? 1 : 0;
        return OrderResult::ClosedEntity;
    }
    ProfileChain chain(model, start);
    chain.GatherCandidates();
    chain.Grow(joinMode);
    if (model.ToolpathList.Count() > 1) {
        for (int i = 0; i < model.ToolpathList.Count(); ++i) {
            const int n = model.ToolpathList.NumberAt(i);
            if (model.Entities.IsEntity(n)) model.Geom(n).Selected = 1;
        }
        model.OrderedList.Clear();
        model.SelectedList.Clear();
    }
    return OrderResult::Ordered;
}

bool OrderButtonClick(DesignModel& model, const shared::MessageTable& messages, bool joinMode) {
    if (OrderProfile(model, joinMode) == OrderResult::NothingListed) {
        model.Messages().ShowMessagePaused(messages.Text(kMsgNothingListed));
        return false;
    }
    return !joinMode && model.ToolpathList.Count() > 1;
}

void MakeToolPath(DesignModel& model) {
    std::vector<int> items;
    for (int i = 0; i < model.ToolpathList.Count(); ++i) {
        const int n = model.ToolpathList.NumberAt(i);
        if (model.Entities.IsEntity(n)) items.push_back(n);
    }
    const auto isFast = [&](int n) { return model.Geom(n).TypeName == type_name::FastTraverse; };
    const auto isCutting = [&](int n) {
        const std::string name = shared::UpperAscii(model.Geom(n).TypeName.Text());
        return name == "POINT" || name == "LINEAR TRAVERSE" || name == "CLOCKWISE ARC" || name == "ANTI CLOCKWISE ARC";
    };
    for (int n : items) model.Geom(n).ChainNumber = position_code::Middle;
    for (int n : items) {
        if (isFast(n)) {
            model.Geom(n).ChainNumber = position_code::Fast;
        } else if (isCutting(n)) {
            model.Geom(n).ChainNumber = position_code::First;
            break;
        }
    }
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (isFast(*it)) {
            model.Geom(*it).ChainNumber = position_code::Fast;
        } else if (isCutting(*it)) {
            model.Geom(*it).ChainNumber = position_code::Last;
            break;
        }
    }
}

}  // namespace trunovo::design
