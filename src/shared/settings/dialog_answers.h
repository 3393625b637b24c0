#pragma once
// What the operator answered in the last question box and where the input
// box is to stand. One instance lives beside the dialogs for the whole run.
#include <optional>

namespace trunovo::shared {

struct ScreenPoint {
    int X = 0;
    int Y = 0;
};

struct DialogAnswers {
    // 1 YES, 0 NO. A box closed without a button answers NO, so an earlier
    // YES can never confirm a question the operator did not answer.
    int ConfirmAnswer = 0;
    // 1 OK, 0 Cancel.
    int InputBoxResult = 0;
    // Screen point the input box stands beside (above and to the right of
    // it). Unset, the box is centred like any other dialog.
    std::optional<ScreenPoint> InputBoxAnchor;
};

}  // namespace trunovo::shared
