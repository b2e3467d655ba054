#include "framework/ui/tutorial/tutorial_panels.h"

#include "framework/core/util/string_ext.h"
#include "platform/engine/scene/property.h"
#include "platform/engine/scene/stage.h"

namespace zemko {
namespace {

constexpr qreal kCardMargin = 8;
/// How far the pointing hand reaches below what it points at.
constexpr qreal kHandReach = 56;
/// What a pixel of distance from the wanted place costs, against a hidden pixel of a text (20) or a
/// control (100).
constexpr double kNearness = 1.0 / 16;

/// What the card would hide, in scene coordinates, with what it costs to hide a pixel of it.
struct Beneath {
    QRectF place;
    double cost;
};

QRectF Box(const QQuickItem* item) {
    // Not the bounding rectangle, which is only the text of an empty text field.
    return item->mapRectToScene(QRectF(QPointF(), item->size()));
}

QRectF SeenPart(const QQuickItem* item) {
    QRectF place = Box(item);
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (above->clip())
            place &= Box(above);
    }
    return place;
}

/// The controls and texts of the screens below the popups. A control counts whole, and far more
/// than a text.
void CollectBeneath(const QQuickItem* item, std::vector<Beneath>& found) {
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const bool control = item->inherits("QQuickAbstractButton") ||
                         item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    if (control && item->isEnabled()) {
        found.push_back({SeenPart(item), 100});
        return;
    }
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
        found.push_back({SeenPart(item), 20});
    for (const QQuickItem* child : item->childItems())
        CollectBeneath(child, found);
}

double Overlap(const QRectF& a, const QRectF& b) {
    const QRectF common = a & b;
    return common.isValid() ? common.width() * common.height() : 0;
}

} // namespace

void UITutorialInstruction::Show(const QString& text, bool showOverlay) {
    if (overlay)
        overlay->setVisible(showOverlay);
    else if (showOverlay)
        Log::Error("Require show overlay Instruction but Overlay reference is not set!");
    setVisible(true);
    showContinueText = true;
    clickEnabled = true;
    DisplayInstruction(text);
    Place();
}

void UITutorialInstruction::DisplayInstruction(const QString& text) {
    instruction = StringExt::ToLocalized(text);
    if (writingSpeed <= 0) {
        DisplayImmediately();
        return;
    }
    const double startTime = Clock::Ins().GameTime();
    typewriter.Cancel();
    typewriter = Clock::Ins().Every(WhileActive(), writingSpeed, TimeBase::Game,
                                    [this, startTime] { Write(startTime); });
    Write(startTime);
}

// Counted from the start, so that late frames do not slow the writing down.
void UITutorialInstruction::Write(double startTime) {
    const auto letters =
        1 + static_cast<qsizetype>((Clock::Ins().GameTime() - startTime) / writingSpeed + 1e-3);
    if (letters > instruction.size()) {
        DisplayImmediately();
        return;
    }
    instructionText = StringExt::Left(instruction, letters);
    emit changed();
}

void UITutorialInstruction::DisplayImmediately() {
    typewriter.Cancel();
    instructionText = instruction;
    wholeSince = Clock::Ins().RealTime();
    emit changed();
    OnWritingEnded();
}

void UITutorialInstruction::EnableClick(bool enabled) {
    SetProperty(this, clickEnabled, enabled, &UITutorialInstruction::changed);
}

void UITutorialInstruction::ShowContinueText(bool show) {
    SetProperty(this, showContinueText, show, &UITutorialInstruction::changed);
}

void UITutorialInstruction::SetFocusRect(QRectF rect, QRectF keepClear) {
    SetProperty(this, clearRect, rect.isEmpty() ? rect : rect.united(keepClear),
                &UITutorialInstruction::changed);
    SetProperty(this, focusRect, rect, &UITutorialInstruction::changed);
    Place();
}

void UITutorialInstruction::SetCardHeight(qreal height) {
    if (std::exchange(cardHeight, height) != height)
        Place();
}

void UITutorialInstruction::OnEnable() {
    // Covered while it was written, it comes back whole; and is read anew from then.
    if (instructionText != instruction)
        DisplayImmediately();
    else
        wholeSince = Clock::Ins().RealTime();
    Place();
}

void UITutorialInstruction::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    Component::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        Place();
}

// Above what it points at where there is room, else below it, clear of the hand; a remark that
// points at nothing keeps to the top. From there it moves to where it hides least.
void UITutorialInstruction::Place() {
    const qreal lowest = height() - kCardMargin - cardHeight;
    if (cardHeight <= 0 || lowest < kCardMargin || !isVisible())
        return;
    qreal wanted = 24;
    std::vector<Beneath> beneath;
    if (!focusRect.isEmpty()) {
        const qreal above = clearRect.top() - cardHeight - kCardMargin;
        wanted = above >= kCardMargin ? above : focusRect.bottom() + kHandReach;
        const QRectF hand = focusRect.adjusted(0, 0, 0, kHandReach);
        beneath.push_back({mapRectToScene(clearRect.united(hand)), 1000});
    }
    const Stage& stage = Stage::Ins();
    for (const Stage::Layer layer : {Stage::Layer::Scene, Stage::Layer::Persistent})
        CollectBeneath(stage.LayerItem(layer), beneath);

    const auto cost = [&](qreal y) {
        const QRectF card = mapRectToScene(QRectF(0, y, width(), cardHeight));
        double hidden = 0;
        for (const Beneath& thing : beneath)
            hidden += Overlap(card, thing.place) * thing.cost;
        // Nearness only parts places that hide as much: it weighs less than a pixel of text.
        return hidden + std::abs(y - wanted) * kNearness;
    };
    qreal best = std::clamp(wanted, kCardMargin, lowest);
    double bestCost = cost(best);
    for (qreal y = kCardMargin; y <= lowest; y += 4) {
        if (const double at = cost(y); at < bestCost) {
            best = y;
            bestCost = at;
        }
    }
    SetProperty(this, cardY, std::round(best), &UITutorialInstruction::changed);
}

void UITutorialInstruction::Click() {
    Guarded([this] { Writing() ? DisplayImmediately() : OnClicked(); });
}

void UITutorialDialog::Show(const QString& title, const QString& text) {
    autoHide.Cancel();
    closing = false;
    header = title;
    content = text;
    setVisible(true);
    emit shown();
}

void UITutorialDialog::Hide() {
    if (!isVisible() || std::exchange(closing, true))
        return;
    autoHide.Cancel();
    if (animated)
        emit closeTriggered();
    else
        CloseAnimationDone();
}

void UITutorialDialog::HideAfter(float seconds) {
    autoHide.Cancel();
    autoHide = Clock::Ins().After(this, seconds, TimeBase::Real, [this] { Hide(); });
}

void UITutorialDialog::CloseAnimationDone() {
    if (!std::exchange(closing, false))
        return;
    setVisible(false);
    Guarded(OnHide);
}

} // namespace zemko
