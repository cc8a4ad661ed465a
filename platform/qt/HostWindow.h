#pragma once

#include "platform/ui/Forward.h"

#include <QTimer>
#include <QWidget>

#include <optional>

namespace host {

class QtHost;

// The real window of one top-level form. Its client area is the form's client
// area, one pixel for 15 twips; it paints the form with the forms layer's
// window painter and hands mouse, keys, resizing, state changes and the close
// box to the application through the host.
//
// The form is borrowed: when it is destroyed the host calls detach(), after
// which the window forwards nothing and draws only its ground.
class HostWindow final : public QWidget {
public:
    HostWindow(QtHost&, ui::Form&);
    ~HostWindow() override;

    ui::Form* form() const { return m_form; }
    void detach();

    // Brings the real window into line with the form: title, icon, state,
    // position and client size. The window's own resize and state events that
    // this causes are not handed back to the form.
    void apply_form();

    // A key let go is handed on as KeyUp only once it is sure not to be half
    // of an auto-repeat pair: the window system may report the release of a
    // held key before the press that repeats it has arrived, without marking
    // either as a repeat. The press that follows with the release's time
    // stamp turns the pair into a repeated press; any other input, or a short
    // wait, hands the KeyUp on. This does it now (the wait's end; tests call
    // it instead of waiting).
    void deliver_pending_key_up();

    // Asks for a repaint of the whole window, once until it is painted: a
    // fill that changes many labels of one window asks the window system
    // once.
    void ask_repaint();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void changeEvent(QEvent*) override;
    void closeEvent(QCloseEvent*) override;
    // Tab and Shift+Tab belong to the forms layer's tab order.
    bool focusNextPrevChild(bool next) override;

private:
    void apply_decoration();
    void report_size();
    void mouse_button(QMouseEvent*, bool double_click);

    // A release held back until it is known not to be half of a repeat.
    struct PendingKeyUp {
        int qt_key { 0 };
        quint32 scan_code { 0 };
        quint64 timestamp { 0 };
        int key_code { 0 };
        int shift { 0 };
    };
    bool is_repeat_of_pending(const QKeyEvent&) const;

    QtHost& m_host;
    ui::Form* m_form { nullptr };
    std::optional<PendingKeyUp> m_pending_key_up;
    QTimer m_key_up_wait;
    bool m_applying { false };
    bool m_repaint_asked { false };
    // Wheel turn not yet worth a row, in eighths of a degree.
    int m_wheel_rest { 0 };
    QString m_icon_key;
};

}
