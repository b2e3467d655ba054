/*
 * Evaluates a stored comparison against a current value.
 */
#include "framework/data/definitions/conditions.h"

namespace zemko {

bool ComparableValueInt::Compare(int current) const {
    // `current` is the left side: with `value` 5, LessThan accepts 4 but not 5, and Greater
    // accepts 6.
    switch (compareType) {
    case CompareFunc::LessThan:
        return current < value;
    case CompareFunc::LessOrEqual:
        return current <= value;
    case CompareFunc::Equal:
        return current == value;
    case CompareFunc::GreaterOrEqual:
        return current >= value;
    case CompareFunc::Greater:
        return current > value;
    case CompareFunc::NotEqual:
        return current != value;
    case CompareFunc::None:
        break;
    }
    return true;
}

} // namespace zemko
