#pragma once

#include "framework/data/definitions/gatcha_asset.h"
#include "framework/data/store/user_record.h"

namespace zemko {

/// The user's spin wheel: its free spin, and the points that it has collected towards its point
/// rewards.
class Spin {
public:
    Spin() = default;
    explicit Spin(const SpinDetail& detail) : id(detail.id) {}

    int Id() const { return id; }
    bool FreeSpin() const { return freeSpin; }
    void SetFreeSpin(bool value) { freeSpin = value; }
    int Point() const { return point; }
    /// None once the table no longer has it.
    const SpinDetail* Detail() const;

    bool CanClaim(int rewardPoint) const;
    /// Records the claim once; granting the reward is the caller's part.
    void DoClaim(int rewardPoint);
    /// Never takes the points below 0. Notifies the scope "Spin".
    void AddPoint(int value);
    void SetPointClaimeds(int newPoint, std::vector<int> claimed);

    /// Last point, new point.
    Event<int, int> onPointUpdated;

private:
    int id = 0;
    bool freeSpin = false;
    int point = 0;
    std::vector<int> claimedPoints;

    BOOST_DESCRIBE_CLASS(Spin, (), (), (), (id, freeSpin, point, claimedPoints))
};
using SpinPtr = std::shared_ptr<Spin>;

/// One box of a board: closed, or showing the box definition that it revealed.
class LuckyBox {
public:
    int Id() const { return id; }
    bool Opened() const { return id != -1; }
    /// The revealed box's definition; none while closed.
    const LuckyBoxConfig* Config() const;
    void Open(int boxId) { id = boxId; }

private:
    int id = -1;

    BOOST_DESCRIBE_CLASS(LuckyBox, (), (), (), (id))
};
using LuckyBoxPtr = std::shared_ptr<LuckyBox>;

/// The user's board of lucky boxes. Each box reveals one of the board's prizes, drawn by weight
/// without repetition.
class LuckyBoxes {
public:
    LuckyBoxes() = default;
    explicit LuckyBoxes(const LuckyBoxesDetail& detail);

    int Id() const { return id; }
    const std::vector<LuckyBoxPtr>& Boxes() const { return boxes; }
    const LuckyBoxesDetail* Detail() const;
    bool HasClosedBox() const;

    /// One of the prizes not drawn yet; none when all are.
    const LuckyBoxConfig* OpenRandomBox() const;
    void SetBoxOpened(LuckyBox& box, const LuckyBoxConfig& drawn);

    Event<const LuckyBox&> onBoxOpened;

private:
    int id = 0;
    std::vector<LuckyBoxPtr> boxes;
    std::vector<int> openedBoxIds;

    BOOST_DESCRIBE_CLASS(LuckyBoxes, (), (), (), (id, boxes, openedBoxIds))
};
using LuckyBoxesPtr = std::shared_ptr<LuckyBoxes>;

/// The gacha: a spin wheel or a board of lucky boxes, one after the other, each for a period
/// that ends at `endTime`. It is saved on the device only.
class UserGatcha : public UserRecord<UserGatcha> {
public:
    static constexpr auto kSpinScope = "Spin";

    const SpinPtr& Spin() const { return spin; }
    const LuckyBoxesPtr& LuckyBoxes() const { return luckyBoxes; }
    int Type() const { return type; }
    const QDateTime& EndTime() const { return endTime; }
    /// Until the end of the period; negative once it has passed.
    double LastSeconds() const;

    /// The first login of a day: a period that has ended gives way to the next, and the wheel's
    /// free spin comes back.
    void UpdateNewDayLogin();

    /// The wheel, the point.
    Event<const zemko::Spin&, int> onPointRewardClaimed;

private:
    void OnInit() override;
    void OnLoad() override;

    void MakeSpin(int droppedId);
    void MakeLuckyBoxes(int droppedId);

    int type = 0;
    SpinPtr spin;
    LuckyBoxesPtr luckyBoxes;
    QDateTime endTime;
    /// Kept for saves that hold it; the rotation runs on `endTime` alone.
    QDateTime luckyBoxTime;

    BOOST_DESCRIBE_CLASS(UserGatcha, (), (), (), (type, spin, luckyBoxes, endTime, luckyBoxTime))
};

/// Draws by weight: sorted by weight, smallest first, against a draw from 0 to the sum, both ends
/// included. The first is taken when the draw equals the sum.
template <class Config>
const Config* DrawByWeight(std::vector<const Config*> candidates);

} // namespace zemko
