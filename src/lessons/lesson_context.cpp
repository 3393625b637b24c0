/*
 * Supplies the fixed button texts used until a window can report its own; the final empty return
 * covers a value outside the enumerators.
 */
#include "lessons/lesson_context.h"

namespace trunovo::lessons {

std::string StandardShownText(LessonButton button) {
    switch (button) {
        case LessonButton::SideView: return "Show Side View";
        case LessonButton::View3d: return "Show 3d Graphics";
        case LessonButton::PlanView: return "Show Plan View";
        case LessonButton::ToolPath: return "Show 2D ToolPath";
        case LessonButton::SingleStep: return "";
        case LessonButton::Auto: return "AUTO";
    }
    return {};
}

}  // namespace trunovo::lessons
