/*
 * Builds the initial boxes of a lucky-box board, whose ids count up from 1 in array order.
 */
#include "framework/data/definitions/gatcha_asset.h"

namespace zemko {

LuckyBoxesDetail::Boxes LuckyBoxesDetail::NumberedBoxes() {
    Boxes numbered;
    for (int number = 1; LuckyBoxConfig & box : numbered) {
        box.id = number++;
        box.name = QString("Box %1").arg(box.id);
    }
    return numbered;
}

} // namespace zemko
