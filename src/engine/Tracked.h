#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Base of whatever listens, waits or is pointed at: others can tell when it is gone.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    std::weak_ptr<void> life() const { return life_; }

private:
    std::shared_ptr<void> life_ = std::make_shared<char>();
};

/// A pointer that turns null when its target is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : target_(target) {
        if (target) life_ = target->life();
    }

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

/// A member function of `owner`, or any callable, that does nothing once `owner` is gone.
/// It may take the arguments or ignore them.
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <class Owner, class Function>
    Handler(Owner& owner, Function function) : life_(owner.life()) {
        call_ = [&owner, function](Args... args) mutable {
            if constexpr (std::is_member_function_pointer_v<Function>) {
                if constexpr (std::is_invocable_v<Function, Owner&, Args...>) {
                    (owner.*function)(args...);
                } else {
                    (owner.*function)();
                }
            } else if constexpr (std::is_invocable_v<Function, Args...>) {
                function(args...);
            } else {
                function();
            }
        };
    }

    bool alive() const { return !life_.expired(); }

    void operator()(Args... args) const {
        if (alive()) call_(args...);
    }

private:
    std::weak_ptr<void> life_;
    std::function<void(Args...)> call_;
};

using Callback = Handler<>;

}  // namespace engine
