#pragma once
// The entity fields of a drawing file record: which code names which field,
// the order in which a record lists them, and each field's text form.
#include <string>
#include <string_view>
#include <vector>

#include "design/model/geom.h"
#include "shared/messages/messenger.h"
#include "shared/text/number_text.h"

namespace trunovo::design {

inline constexpr std::string_view kNewGeomLine = "NEWGEOM";
inline constexpr std::string_view kEndOfGeomLine = "ENDOFGEOM";
inline constexpr std::string_view kNewToolPathLine = "NewToolPath";
inline constexpr std::string_view kUseSubroutineLine = "USESUBROUTINE";
inline constexpr std::string_view kNoSubroutineLine = "DONOTUSESUBROUTINE";
inline constexpr std::string_view kMultipartLine = "MULTIPART";
inline constexpr std::string_view kNotMultipartLine = "NOTMULTIPART";
// Code 17's value for an entity traced from a program run (Drawn 0).
inline constexpr std::string_view kTracedGeomValue = "GEOM";

// The codes of one record in the order the writer lists them; the turning
// values (51 to 58) only in turning.
const std::vector<int>& RecordCodes(bool turning);

// The code line of a code: one blank, then the code.
std::string CodeLine(int code);

// The value line of a field: reals in fixed notation (padded to 8), whole
// numbers in decimal (16-bit fields unsigned), flags "YES" or "NO", code
// 17 "GEOM" or empty, texts as stored.
std::string FieldText(const TGeom& g, int code, const shared::NumberStyle& numbers);

enum class FieldRead {
    Stored,
    // No field has the code; the value is passed over.
    NoSuchField,
    // A whole-number field's value is not a whole number; nothing stored.
    NotInteger,
};

// Stores a value line into the field of the code. Reals go through
// TextToFloat, which reports a value that is no number and stores 0; the
// colour takes a whole number as it stands and rounds any other number;
// flags are set only by "YES"; texts are cut to their field's width.
FieldRead StoreField(TGeom& g, int code, std::string_view value, shared::Messenger& messages);

}  // namespace trunovo::design
