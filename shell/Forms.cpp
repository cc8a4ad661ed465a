/*
 * Owns the program's windows in one list keyed by type, at most one of each. Creation puts a
 * placeholder in the list before the constructor runs, so constructors may ask for other windows
 * and a circular request is noticed. Destruction takes the entry out first, then destroys the
 * window.
 */
#include "shell/Forms.h"

#include "platform/ui/Form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pk::forms {

namespace {

struct Entry {
    std::type_index type;
    std::unique_ptr<ui::Form> form; // null while the window is being created
};

// In creation order, so that unload_all() can destroy the last created first.
std::vector<Entry>& entries()
{
    static std::vector<Entry> list;
    return list;
}

std::vector<Entry>::iterator find(std::type_index type)
{
    auto& list = entries();
    return std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.type == type; });
}

}

ui::Form& detail::get(std::type_index type, const std::function<std::unique_ptr<ui::Form>()>& create)
{
    if (auto it = find(type); it != entries().end()) {
        if (!it->form)
            throw std::logic_error(std::string("window refers to itself while it is created: ") + type.name());
        return *it->form;
    }
    entries().push_back({ type, nullptr });
    std::unique_ptr<ui::Form> made;
    try {
        made = create();
    } catch (...) {
        // Without this a later get() would find the empty placeholder and report a self-reference
        // instead of trying again.
        entries().erase(find(type));
        throw;
    }
    // Creating this window may have created others after its placeholder.
    auto it = find(type);
    // The search is repeated after create() because nested creations can reallocate the vector and
    // invalidate earlier iterators.
    it->form = std::move(made);
    return *it->form;
}

bool detail::is_loaded(std::type_index type)
{
    auto it = find(type);
    return it != entries().end() && it->form;
}

void detail::unload(std::type_index type)
{
    auto it = find(type);
    if (it == entries().end())
        return;
    // Taken out before it is destroyed, so code run by the destructor no longer finds this window
    // in the list.
    auto form = std::move(it->form);
    entries().erase(it);
    form.reset();
}

void unload_all()
{
    auto& list = entries();
    while (!list.empty()) {
        auto form = std::move(list.back().form);
        list.pop_back();
        form.reset();
    }
}

}
