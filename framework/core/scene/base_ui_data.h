#pragma once

namespace zemko {

/// Makes a component the view of one element of a list:
/// `class UIQuest : public Component, public BaseUIData<std::shared_ptr<Quest>>`.
template <class T>
class BaseUIData {
public:
    virtual ~BaseUIData() = default;
    virtual void SetData(const T& data) = 0;
};

} // namespace zemko
