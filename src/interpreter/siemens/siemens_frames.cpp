#include <optional>
#include <string>

#include "interpreter/reader/block_words.h"
#include "interpreter/siemens/siemens_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/text_clean.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

namespace {

// The frame word alone, but for a block number before it: "TRANS" and
// "N60 TRANS" both reset. (A block number used to make the bare word an
// ordinary frame word that changed nothing.)
bool IsBareFrameWord(std::string_view frameText, std::string_view word) {
    const std::string text = shared::RemoveBlanks(frameText);
    std::size_t at = 0;
    if (!text.empty() && text[0] == 'N') {
        at = 1;
        while (at < text.size() && shared::IsDigit(text[at])) ++at;
    }
    return std::string_view(text).substr(at) == word;
}

void ResetFrames(InterpreterState& s) {
    s.ScalingActive = 0;
    s.ScaleX = s.ScaleY = 1;
    s.RotationActive = 0;
    s.RotationAngle = 0;
    s.DatumShift = {};
}

void ApplyMirrorFrame(InterpreterContext& c, std::string_view t, bool bare) {
    InterpreterState& s = c.State;
    shared::CycleDefinition& form = c.Cycle;
    if (bare || shared::Contains(shared::CleanText(t), "AMIRROR")) {
        ResetFrames(s);
        form.MirrorOnX = form.MirrorOnY = form.MirrorOnZ = false;
    }
    if (bare) return;
    // An axis word toggles its mirror, whatever its value.
    if (ReadWord(c.Words, 'X', t)) form.MirrorOnX = !form.MirrorOnX;
    if (ReadWord(c.Words, 'Y', t)) form.MirrorOnY = !form.MirrorOnY;
    if (ReadWord(c.Words, 'Z', t)) form.MirrorOnZ = !form.MirrorOnZ;
}

void ApplyTranslationFrame(InterpreterContext& c, std::string_view t, bool bare) {
    InterpreterState& s = c.State;
    if (bare) {
        ResetFrames(s);
        return;
    }
    s.MoveWordSeen = 1;
    const bool additive = shared::Contains(shared::CleanText(t), "ATRANS");
    const auto shift = [additive](float& target, float value) { target = additive ? target + value : value; };
    if (const std::optional<float> x = ReadWord(c.Words, 'X', t)) shift(s.DatumShift.X, *x * s.ScaleX);
    if (const std::optional<float> y = ReadWord(c.Words, 'Y', t)) shift(s.DatumShift.Y, *y * s.ScaleY);
    if (const std::optional<float> z = ReadWord(c.Words, 'Z', t)) shift(s.DatumShift.Z, *z);
}

void ApplyScaleFrame(InterpreterContext& c, std::string_view t, bool bare) {
    InterpreterState& s = c.State;
    if (bare) {
        ResetFrames(s);
        return;
    }
    const bool additive = shared::Contains(shared::CleanText(t), "ASCALE");
    const auto scale = [additive](float& target, float value) { target = additive ? target * value : value; };
    if (const std::optional<float> x = ReadWord(c.Words, 'X', t)) scale(s.ScaleX, *x);
    if (const std::optional<float> y = ReadWord(c.Words, 'Y', t)) scale(s.ScaleY, *y);
}

// ROT RPL= sets the rotation and AROT RPL= adds to it, as TRANS and ATRANS
// do with the shift. (The two used to be the other way round.) An "=" with
// no value after it takes the rotation off.
void ApplyRotationFrame(InterpreterContext& c, std::string_view t) {
    InterpreterState& s = c.State;
    s.ModalMotionCode = kFrameMotionCode;
    std::string text;
    if (!c.Words.ValueAfterPrefix("=", t, text) || text.empty()) {
        s.RotationActive = 0;
        s.RotationAngle = 0;
        return;
    }
    const std::optional<float> angle = KeyedValue(c, "=", t);
    const bool additive = shared::Contains(shared::CleanText(t), "AROTRPL");
    s.RotationAngle = additive ? s.RotationAngle + angle.value_or(0) : angle.value_or(0);
    s.RotationActive = 1;
}

}  // namespace

bool HoldsFrameWord(std::string_view frameText) {
    const std::string cleaned = shared::CleanText(frameText);
    for (std::string_view word : {"MIRROR", "TRANS", "SCALE", "ROTRPL"})
        if (shared::Contains(cleaned, word)) return true;
    return false;
}

void ApplySiemensFrames(InterpreterContext& c, std::string_view frameText) {
    InterpreterState& s = c.State;
    const std::string cleaned = shared::CleanText(frameText);
    if (shared::Contains(cleaned, "MIRROR")) {
        s.ModalMotionCode = kFrameMotionCode;
        ApplyMirrorFrame(c, frameText, IsBareFrameWord(frameText, "MIRROR"));
    }
    if (shared::Contains(cleaned, "TRANS")) {
        s.ModalMotionCode = kFrameMotionCode;
        ApplyTranslationFrame(c, frameText, IsBareFrameWord(frameText, "TRANS"));
    }
    if (shared::Contains(cleaned, "SCALE")) {
        s.ModalMotionCode = kFrameMotionCode;
        ApplyScaleFrame(c, frameText, IsBareFrameWord(frameText, "SCALE"));
    }
    // "ROT" without "RPL" changes nothing.
    if (shared::Contains(cleaned, "ROTRPL")) ApplyRotationFrame(c, frameText);
}

}  // namespace trunovo::interpreter
