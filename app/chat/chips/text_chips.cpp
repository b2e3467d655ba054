/*
 * Shows short texts as chips that can be tapped, and reports each tap through a callback. A chip
 * holds its own data, selection and callback; the containers make chips from a template and set
 * them up. UITextHandler reuses its chips between fillings, while the rows and the group append
 * new ones each time.
 */
#include "app/chat/chips/text_chips.h"

namespace vela {
namespace {

constexpr int kMostInRow = 3;

UITextData ChipData(int id, const QString& text) {
    UITextData data(id);
    data.text = text;
    return data;
}

} // namespace

// With isSetTextUI false the shown text stays as it was, but taps report the text of the new data.
void UITextItem::SetUp(const UITextData& data, bool selected, bool isSetTextUI) {
    textData = data;
    if (isSetTextUI)
        UIText = data.text;
    SetStatus(selected);
}

void UITextItem::SetStatus(bool selected) {
    isSelected = selected;
    emit changed();
}

void UITextItem::OnClick() {
    if (IsLockClick)
        return;
    // Reporting first lets the callback clear a whole group, this chip included, before the chip
    // selects itself. In the other mode the callback gets the state after the tap.
    if (IsTogle) {
        Report();
        SetStatus(true);
    } else {
        SetStatus(!isSelected);
        Report();
    }
}

void UITextItem::Report() {
    // Copies, as the callback may set this chip up anew.
    if (const ChipCallback callback = Onclick)
        Guarded([&] { callback(QString(textData.text), isSelected); });
}

void UITextHandler::AddItem(const UITextData& data, ChipCallback callback, bool isSelected) {
    // The id is used as a position, and value() gives null past the end. New ids must therefore
    // arrive as 0, 1, 2 and so on: a new chip goes to the end, whatever its id.
    UITextItem* chip = uITextItems.value(data.id);
    if (!chip)
        chip = uITextItems.emplace_back(&Append<UITextItem>());
    chip->SetUp(data, isSelected, true);
    chip->AddActionOnclick(std::move(callback));
    // A reused chip may have been hidden by HideAllItem().
    chip->OnShow();
}

void UITextHandler::AddList(const std::vector<UITextData>& datas, const ChipCallback& callback) {
    for (const UITextData& data : datas)
        AddItem(data, callback, false);
}

void UITextHandler::AddTexts(const QStringList& texts, const ChipCallback& callback,
                             const QString& selected) {
    for (int id = 0; const QString& text : texts)
        AddItem(ChipData(id++, text), callback, text == selected);
}

void UITextHandler::HideAllItem() {
    std::ranges::for_each(uITextItems, &UITextItem::OnHide);
}

void UITextHandler::ResetItem() {
    std::ranges::for_each(uITextItems, &UITextItem::ResetUI);
}

void UITextRowItem::AddItem(const UITextData& data, bool isSelected, ChipCallback callback) {
    UITextItem& chip = Append<UITextItem>();
    chip.SetUp(data, isSelected, true);
    chip.AddActionOnclick(std::move(callback));
}

void GroupTextHandler::AddItem(const QStringList& entries, const QStringList& checkList,
                               const ChipCallback& callback) {
    UITextRowItem& row = Append<UITextRowItem>();
    // Rows never look a chip up by id, so all of them can share -1.
    for (const QString& text : entries)
        row.AddItem(ChipData(-1, text), checkList.contains(text), callback);
}

void GroupTextHandler::AddPacked(const QStringList& entries, int widthLimit,
                                 const QStringList& checkList, const ChipCallback& callback) {
    for (const QStringList& row : PackRows(entries, widthLimit))
        AddItem(row, checkList, callback);
}

// With a limit of 50 and texts of 20, 10 and 15 characters, the width goes 20 + 10 = 30, then 30 +
// 10 + 15 = 55, which ends the row after two texts. The third starts again at 15 and closes its
// row as the last text. No texts give no rows.
QList<QStringList> GroupTextHandler::PackRows(const QStringList& texts, int widthLimit) {
    QList<QStringList> rows;
    QStringList row;
    qsizetype width = 0;
    for (qsizetype index = 0; index < texts.size(); ++index) {
        row.append(texts[index]);
        // value() yields an empty string after the last text, so nothing is added for it.
        width += texts[index].size() + texts.value(index + 1).size();
        if (width >= widthLimit || row.size() == kMostInRow || index == texts.size() - 1) {
            rows.append(std::exchange(row, {}));
            width = 0;
        }
    }
    return rows;
}

} // namespace vela
