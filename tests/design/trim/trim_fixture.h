#pragma once
// The design set-up's trim commands on a model in Select mode, with the
// texts they cite and the pieces of a cut compared as drawn, in any order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "design/setup/select_mode_fixture.h"

namespace trunovo::design {

// The ends of one piece, to a thousandth of a unit.
struct Piece {
    shared::Point2 Start, End;
    auto Key() const { return std::tuple(Start.X, Start.Y, End.X, End.Y); }
    friend bool operator==(const Piece& a, const Piece& b) { return a.Key() == b.Key(); }
    friend bool operator<(const Piece& a, const Piece& b) { return a.Key() < b.Key(); }
    friend std::ostream& operator<<(std::ostream& out, const Piece& p) {
        return out << "(" << p.Start.X << ", " << p.Start.Y << ")->(" << p.End.X << ", " << p.End.Y << ")";
    }
};

struct TrimFixture : SelectModeFixture {
    TrimFixture()
        : SelectModeFixture({{419, "The line does not point towards the target"},
                             {426, "Switch to Select mode first"},
                             {427, "The lines are parallel"},
                             {428, "The lines do not cross"},
                             {429, "Select exactly two entities"},
                             {630, "Input"},
                             {631, "Number of pieces"},
                             {632, "The number of pieces must be a whole number from 1 to 1000:"}}) {}

    // The entities picked in Select mode, in this order.
    void SelectPicked(const std::vector<int>& numbers) {
        Model.Modes.Down = ModeButton::SelectGeom;
        List(numbers);
    }
    static float Thousandths(float v) {
        const float r = std::round(v * 1000) / 1000;
        return r == 0 ? 0 : r;
    }
    std::vector<Piece> PiecesOf(const std::vector<int>& numbers) {
        std::vector<Piece> pieces;
        for (int n : numbers) {
            const TGeom& g = Model.Geom(n);
            pieces.push_back({{Thousandths(g.StartX), Thousandths(g.StartY)}, {Thousandths(g.EndX), Thousandths(g.EndY)}});
        }
        std::sort(pieces.begin(), pieces.end());
        return pieces;
    }
    // Entities from..EntityCount.
    std::vector<Piece> PiecesFrom(int from) {
        std::vector<int> numbers;
        for (int n = from; n <= Model.EntityCount(); ++n) numbers.push_back(n);
        return PiecesOf(numbers);
    }

    TrimCommands& Trims = Setup.Trims();
};

}  // namespace trunovo::design
