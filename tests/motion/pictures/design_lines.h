/*
 * Builds a tool design in memory as a list of text lines. A header of eleven lines comes first,
 * and the two Add functions then append records to the same vector, so the order of calls is the
 * order of the contour. Labels and values stand on lines of their own.
 */
#pragma once
// Tool design lines (".dsg") for the profile tests, in the layout the design
// window writes: a header of sizes, then LINE, CWARC and CCWARC records.
#include <string>
#include <vector>

namespace trunovo::motion::test {

// std::to_string writes a double with six decimals, so 25.5 becomes "25.500000".
inline std::string DesignNumber(double value) {
    std::string text = std::to_string(value);
    return text;
}

inline std::vector<std::string> DesignHeader(const std::string& kind, double length, double width) {
    return {"DESIGN SIZE MM " + kind,
            "LENGTH",
            DesignNumber(length),
            "WIDTH",
            DesignNumber(width),
            "DEPTH",
            "20",
            "SHIFT ON X",
            "0",
            "SHIFT ON Y",
            "0"};
}

inline void AddDesignLine(std::vector<std::string>& lines, double x0, double y0, double x1, double y1) {
    lines.insert(lines.end(), {"LINE", "X START ", DesignNumber(x0), "Y START", DesignNumber(y0), "X FINISH ",
                               DesignNumber(x1), "Y FINISH ", DesignNumber(y1)});
}

// Fifteen lines against the nine of a straight line. Nothing checks that both end points lie at
// the given radius from the centre, so the caller has to pass matching numbers.
inline void AddDesignArc(std::vector<std::string>& lines, bool clockwise, double x0, double y0, double x1, double y1,
                         double radius, double cx, double cy) {
    lines.insert(lines.end(),
                 {clockwise ? "CWARC" : "CCWARC", "X START ", DesignNumber(x0), "Y START", DesignNumber(y0),
                  "X FINISH ", DesignNumber(x1), "Y FINISH ", DesignNumber(y1), "RADIUS ", DesignNumber(radius),
                  "CENTRE X ", DesignNumber(cx), "CENTRE Y ", DesignNumber(cy)});
}

}  // namespace trunovo::motion::test
