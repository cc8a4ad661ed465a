#pragma once

#include <utility>

namespace ui {

// Runs a callable when it goes out of scope, however the scope is left: a
// return, the end of the block, or an exception passing through. The panels
// use it to put a look back (the arrow pointer, a grid shown again) that a
// handler changed for as long as it runs.
//
//     panel.set_mouse_pointer(MousePointer::Hourglass);
//     ScopeGuard arrow { [&] { panel.set_mouse_pointer(MousePointer::Arrow); } };
//
// Not copyable and not movable, so the callable runs exactly once, unless
// dismiss() was called first. The destructor never throws: a callable that
// throws on the way out is cut short there, and the exception dropped.
template<typename Callable>
class ScopeGuard {
public:
    explicit ScopeGuard(Callable on_exit)
        : m_on_exit(std::move(on_exit))
    {
    }

    ~ScopeGuard()
    {
        if (!m_armed)
            return;
        try {
            m_on_exit();
        } catch (...) {
        }
    }

    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    // The scope was left as it should be: the callable does not run.
    void dismiss() { m_armed = false; }

private:
    Callable m_on_exit;
    bool m_armed { true };
};

}
