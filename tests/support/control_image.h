#pragma once
// Pictures compared with control images stored under tests/: every pixel
// must match. With TRUNOVO_REGENERATE_GOLDEN set the picture is written as
// the control image instead; do that on purpose, and look at it first.
#include <QImage>

#include <string>

namespace trunovo::testing {

// `folder` + "/" + `name` + ".png" against `actual` (compared as RGB32).
void ExpectControlImage(const QImage& actual, const std::string& folder, const std::string& name);

}  // namespace trunovo::testing
