/*
 * Shows a test payment sheet and resolves with its answer once it has finished hiding, which is
 * Cancelled unless something was chosen.
 */
#include "platform/desktop/store/test_purchase_sheet.h"

namespace zemko {

Task<TestPurchaseSheet::Answer> TestPurchaseSheet::Ask(Offer offer) {
    auto* sheet = qobject_cast<TestPurchaseSheet*>(Popups::Ins().Create("TestPurchaseSheet"));
    sheet->offer = std::move(offer);
    emit sheet->offerChanged();
    const Deferred<Answer> closed;
    sheet->hideFinished.Add(sheet, [sheet, closed] { closed.Resolve(sheet->answer); });
    Popups::Ins().Show(sheet, false);
    return closed.GetTask();
}

void TestPurchaseSheet::Choose(Answer choice) {
    // A choice made when the sheet is no longer open leaves the answer as it was.
    if (IsOpen())
        answer = choice;
    Hide();
}

} // namespace zemko
