#pragma once

namespace peach {

/// Destroys every singleton, the newest first. The application does so when it ends, which leaves the process ready
/// to start another.
void destroySingletons();

namespace detail {
void registerSingleton(void (*destroy)());
}

/// Base of a service that is created on first use and lives as long as the application.
/// A singleton with a private constructor befriends `Singleton`.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() {
        if (!instance) {
            instance = new T;
            detail::registerSingleton([] {
                delete instance;
                instance = nullptr;
            });
        }
        return *instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance = nullptr;
};

}  // namespace peach
