#pragma once
// Message numbers the DXF import cites: a refused file (the first text,
// then what was wrong and where), and the report of what an import left;
// and the export's word for a part of nothing.

namespace trunovo::design {

inline constexpr int kMsgDxfNotImported = 750;
inline constexpr int kMsgDxfCodeNotNumber = 751;
inline constexpr int kMsgDxfValueMissing = 752;
inline constexpr int kMsgDxfCutOff = 753;
inline constexpr int kMsgDxfValueNotNumber = 754;
inline constexpr int kMsgDxfNumberTooLarge = 755;
inline constexpr int kMsgDxfBinary = 756;
inline constexpr int kMsgDxfTooManyEntities = 757;
inline constexpr int kMsgDxfLeftOut = 758;
inline constexpr int kMsgDxfUnitsDiffer = 759;
inline constexpr int kMsgDxfClosingSegments = 760;
inline constexpr int kMsgDxfBulges = 761;
// The reason after 750 for a file from which nothing was drawn (an empty
// file among them).
inline constexpr int kMsgDxfNothingRead = 799;
// Words of the 758 report: entities left out as copies of one read before,
// lines of no length, and entities whose extrusion is not along Z.
inline constexpr int kMsgDxfDoubled = 800;
inline constexpr int kMsgDxfZeroLengthLines = 801;
inline constexpr int kMsgDxfNotInPlane = 802;

inline constexpr int kMsgNothingSelectedToExport = 822;

}  // namespace trunovo::design
