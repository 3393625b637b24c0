/*
 * Decides key by key whether an edit takes a typed character. EntryKeyRuleOf turns the edit's name
 * into a rule, and EntryKeyAccepted tests the key against that rule and the text already there.
 * Nothing is remembered between keys and the finished text is not checked as a number.
 */
#include "design/panels/entry_key_filters.h"

#include "shared/text/text_tests.h"

namespace trunovo::design {

bool EntryKeyAccepted(EntryKeyRule rule, char key, std::string_view text) {
    if (rule == EntryKeyRule::None) return true;
    // Settled before the Backspace test below, so a read-out refuses Backspace and digits too.
    if (rule == EntryKeyRule::ReadOut) return false;
    if (key == kEntryBackspace || shared::IsDigit(key)) return true;
    // Looks at the text before the key goes in: with "1.5" in the edit, a rule that allows one
    // point refuses another.
    const bool hasPoint = shared::Contains(text, '.');
    switch (rule) {
        case EntryKeyRule::Coordinate:
            // Where the sign stands is not checked, only that there is one.
            return (key == '-' && !shared::Contains(text, '-')) || (key == '.' && !hasPoint);
        case EntryKeyRule::FreeNumber: return key == '-' || key == '.';
        case EntryKeyRule::Count: return key == '.';
        case EntryKeyRule::Positive: return key == '.' && !hasPoint;
        case EntryKeyRule::Offset: return (key == '.' && !hasPoint) || (key == '-' && text.empty());
        default: return false;
    }
}

EntryKeyRule EntryKeyRuleOf(std::string_view editName) {
    struct Row {
        std::string_view Edit;
        EntryKeyRule Rule;
    };
    static constexpr Row kRules[] = {
        {"StartPointX", EntryKeyRule::Coordinate}, {"StartPointY", EntryKeyRule::Coordinate},
        {"EndPointX", EntryKeyRule::Coordinate},   {"EndPointY", EntryKeyRule::Coordinate},
        {"CentreXedit", EntryKeyRule::Coordinate}, {"CentreYEdit", EntryKeyRule::Coordinate},
        {"Radius", EntryKeyRule::FreeNumber},      {"NumberOfCopiesEdit", EntryKeyRule::Count},
        {"GridValue", EntryKeyRule::Positive},     {"Accuracy", EntryKeyRule::Positive},
        {"SnapValue", EntryKeyRule::Positive},     {"GapCheck", EntryKeyRule::Positive},
        {"TextSpacing", EntryKeyRule::Positive},   {"OffsetEdit", EntryKeyRule::Offset},
        {"LeadAngleEdit", EntryKeyRule::Positive},
        {"Axis1Pos", EntryKeyRule::ReadOut},       {"Axis2Pos", EntryKeyRule::ReadOut},
    };
    // Names must match exactly, letter case included, as "CentreXedit" beside "CentreYEdit" shows;
    // an unlisted name gets None and accepts every key.
    for (const Row& row : kRules)
        if (row.Edit == editName) return row.Rule;
    return EntryKeyRule::None;
}

}  // namespace trunovo::design
