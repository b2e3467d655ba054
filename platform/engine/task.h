#pragma once

#include "platform/base/log.h"
#include "platform/base/owner.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace zemko {

template <class T = void>
class Task;

namespace detail {

/// What a task's producer and its waiters share.
class TaskCore {
public:
    enum class Status { Running, Finished, Dropped };

    TaskCore() = default;
    Q_DISABLE_COPY_MOVE(TaskCore)
    ~TaskCore();

    /// Ends the task, then resumes its waiters or, when it was dropped, drops them too.
    void Settle(Status outcome);

    /// Parks the coroutine that produces `waiter` until this task ends.
    void AddWaiter(std::coroutine_handle<> coroutine, TaskCore& waiter);

    Status status = Status::Running;
    Owner owner;
    bool cancelled = false;
    bool errorSeen = false;
    std::exception_ptr error;

private:
    std::vector<quint64> waiters;
};

template <class T>
struct TaskState : TaskCore {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// The writing end of a task. A task whose producer goes away without an outcome is dropped.
template <class T>
struct TaskProducer {
    TaskProducer() = default;
    Q_DISABLE_COPY_MOVE(TaskProducer)
    ~TaskProducer() { Settle(); }

    void Settle() {
        // A waiter may destroy this producer.
        const auto kept = state;
        kept->Settle(kept->value || kept->error ? TaskCore::Status::Finished
                                                : TaskCore::Status::Dropped);
    }

    const std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <class T>
struct TaskReturn : TaskProducer<T> {
    void return_value(T value) { this->state->value = std::move(value); }
};

template <>
struct TaskReturn<void> : TaskProducer<void> {
    void return_void() { state->value.emplace(); }
};

template <class T>
struct TaskPromise : TaskReturn<T> {
    TaskPromise() = default;

    /// `first` is the object of a method, or the first argument of a function.
    template <class First, class... Rest>
    explicit TaskPromise(const First& first, const Rest&...) {
        if constexpr (Ownable<First>)
            this->state->owner = &first;
        else if constexpr (std::same_as<First, Owner>)
            this->state->owner = first;
    }

    Task<T> get_return_object() { return Task<T>(this->state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->state->error = std::current_exception(); }
};

/// Destroys every coroutine that is waiting. The runtime calls it when it ends.
void DropAllTasks();

} // namespace detail

/// A coroutine on the main thread. It runs at once up to its first real wait, and goes on whether
/// or not the Task is kept. An exception that nobody awaits is logged.
///
/// A method of a QObject or Trackable is owned by its object, and a function by its first argument
/// when that is an Owner. When the owner is gone by the end of a wait, the task is dropped: its
/// locals are destroyed and it never resumes, and neither do the tasks that await it.
///
/// Take arguments by value, and never make a lambda with captures a coroutine: neither a reference
/// nor a capture outlives the first wait.
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    /// A handle to no task, to be assigned later.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state(std::move(state)) {}

    bool IsRunning() const {
        return state && state->status == Status::Running && !state->cancelled &&
               state->owner.IsAlive();
    }
    /// True once it has returned or thrown.
    bool IsFinished() const { return state && state->status == Status::Finished; }

    /// Drops the coroutine at the end of its current wait.
    void Cancel() {
        if (state)
            state->cancelled = true;
    }

    /// The value of a finished task; rethrows what it threw.
    T Result() const {
        Q_ASSERT(IsFinished());
        if (state->error) {
            state->errorSeen = true;
            std::rethrow_exception(state->error);
        }
        if constexpr (std::is_copy_constructible_v<T>)
            return *state->value;
        else if constexpr (!std::is_void_v<T>)
            return std::move(*state->value);
    }

    bool await_ready() const { return IsFinished(); }
    T await_resume() const { return Result(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        Q_ASSERT(state);
        state->AddWaiter(coroutine, *coroutine.promise().state);
    }

private:
    using Status = detail::TaskCore::Status;

    std::shared_ptr<detail::TaskState<T>> state;
};

/// Makes a Task out of a callback. Copies stand for the same task; the first outcome counts, and
/// its waiters run inside that call. When the last copy goes without one, the task is dropped.
template <class T = void>
class Deferred {
public:
    Task<T> GetTask() const { return Task<T>(producer->state); }

    template <class... Value>
    void Resolve(Value&&... value) const {
        if (IsPending()) {
            producer->state->value.emplace(std::forward<Value>(value)...);
            producer->Settle();
        }
    }

    void Reject(std::exception_ptr error) const {
        if (IsPending()) {
            producer->state->error = std::move(error);
            producer->Settle();
        }
    }

    template <std::derived_from<std::exception> Exception>
    void Reject(Exception error) const {
        Reject(std::make_exception_ptr(std::move(error)));
    }

    bool IsPending() const { return producer->state->status == detail::TaskCore::Status::Running; }

private:
    std::shared_ptr<detail::TaskProducer<T>> producer = std::make_shared<detail::TaskProducer<T>>();
};

} // namespace zemko
