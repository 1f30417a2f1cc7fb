#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace peach {

/// Base of everything that is shared through `Ref`. An object that nobody holds is destroyed at the end of the frame
/// and never sooner, so a plain pointer to it is safe for the rest of the frame, whatever a callback removes.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The second step of `make`, for set-up that calls virtual functions.
    virtual void init() {}

    /// Destroys the objects that nobody holds. The stage calls it at the end of every frame.
    static void collectGarbage();

protected:
    Object() = default;

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend T* make(Args&&... args);

    void hold() { ++holders; }
    void letGo() {
        if (--holders == 0) offerForCollection();
    }
    void offerForCollection();
    const std::shared_ptr<Object*>& getLifeline();

    int holders = 0;
    bool isOffered = false;
    std::shared_ptr<Object*> lifeline;  ///< what weak pointers watch; null inside once the object is gone
};

/// Creates and initialises an object. It lives to the end of the frame, and beyond if a parent or a `Ref` takes it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = std::make_unique<T>(std::forward<Args>(args)...).release();
    Object& base = *object;
    base.offerForCollection();
    base.init();
    return object;
}

/// A counted pointer: it keeps its object alive. `T` may be incomplete wherever the pointer is not followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : object(target) { hold(); }
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}
    Ref(const Ref& other) : object(other.object) { hold(); }
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    ~Ref() {
        if (object) object->letGo();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    T* get() const { return static_cast<T*>(object); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    void hold() {
        if (object) object->hold();
    }

    Object* object = nullptr;
};

/// A pointer to something that may die first: it is null from then on.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : lifeline(target ? static_cast<Object*>(target)->getLifeline() : nullptr) {}
    Weak(const Ref<T>& target) : Weak(target.get()) {}

    T* get() const { return lifeline ? static_cast<T*>(*lifeline) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    std::shared_ptr<Object*> lifeline;
};

}  // namespace peach
