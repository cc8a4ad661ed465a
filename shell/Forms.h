#pragma once

#include <functional>
#include <memory>
#include <typeindex>

namespace ui {
class Form;
}

namespace pk {

class FrmAccolade;
class FrmAddPlayer;
class FrmBrevolt;
class FrmCover;
class FrmCreatePnk;
class FrmMode;
class FrmOrder;
class FrmRoster;
class FrmSelect;
class FrmSide;
class FrmTeamRoster;
class FrmTools;

// The program's windows, each created hidden when first referenced and kept
// until the end of the run. Each accessor is defined beside its window.
FrmBrevolt& frmBrevolt();
FrmCover& frmCover();
FrmOrder& frmOrder();
FrmMode& frmMode();
FrmSelect& frmSelect();
FrmSide& frmSide();
FrmTeamRoster& frmTeamRoster();
FrmRoster& frmRoster();
FrmAccolade& frmAccolade();
FrmTools& frmTools();
FrmAddPlayer& frmAddPlayer();
FrmCreatePnk& frmCreatePnk();

namespace forms {

namespace detail {
ui::Form& get(std::type_index, const std::function<std::unique_ptr<ui::Form>()>& create);
bool is_loaded(std::type_index);
void unload(std::type_index);
}

// The window of type T, created on first use. A window whose creation refers
// back to itself (directly or through another window) is a fault and throws.
template<typename T>
T& get()
{
    return static_cast<T&>(detail::get(typeid(T), [] { return std::make_unique<T>(); }));
}

template<typename T>
bool is_loaded()
{
    return detail::is_loaded(typeid(T));
}

// Destroys one window (the splash, once the main window is up). Never call it
// from inside one of that window's own handlers: post it.
template<typename T>
void unload()
{
    detail::unload(typeid(T));
}

// Destroys every window, the last created first: the end of the run, or of a
// test.
void unload_all();

}

}
