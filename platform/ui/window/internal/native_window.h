#pragma once
// The Qt side of a window: the client surface that shows the backing image and turns Qt's
// input into messages, and the top-level frame that holds the menu bar above it.

#include <QWidget>

#include "platform/ui/window/window_types.h"

class QMenuBar;

// Shows the window's tooltip for the client point (`global` is the same point on the screen),
// or hides any tooltip when the window gives none there. True when a tip is shown.
// (tooltips.cpp; see tooltips.h)
bool ShowToolTipFor(HWND window, QPoint client, QPoint global);

class WindowSurface : public QWidget {
public:
    WindowSurface(HWND handle, QWidget* parent);
    HWND Handle() const { return OwnHandle; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    HWND OwnHandle;
};

// Has every FrameWindow read as a frame named by its caption; FrameWindow's constructor calls it.
void ReadFramesAsFrames();

class FrameWindow : public QWidget {
public:
    explicit FrameWindow(HWND handle);
    HWND Handle() const { return OwnHandle; }
    void SetMenuBar(QMenuBar* menuBar);
    QMenuBar* MenuBarWidget() const { return Menu; }
    // Fixes the frame to the client size plus the menu bar and places the surface below the bar.
    void FitToClient(QWidget* surface, int clientWidth, int clientHeight);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void GiveActivationToModalDialog();

    HWND OwnHandle;
    QMenuBar* Menu = nullptr;
};
