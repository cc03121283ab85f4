#pragma once

#include <QIcon>

// The tool buttons' pictures, drawn at run time so that the module ships no
// image files.
namespace vn::ui {
enum class ToolGlyph {
    New,
    Triangle,
    Square,
    Pentagon,
    Hexagon,
    Octagon,
    Template,
    Map,
    Radial,
    Menu,
    NodeLayer,
    Printer,
    Select,
    Move,
    Draw,
    Scale,
    Undo,
    Redo,
    Zoom,
    Pan,
    ZoomExtents,
    Plus,
    Minus,
    ArrowUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    RotateLeft,
    RotateRight,
};

QIcon ToolIcon(ToolGlyph glyph);
// A 3D-toolbar picture: a glyph with a small letter naming what it acts on
// ("T" thickness, "R" reservoir, "W" well, "Z" the vertical axis).
QIcon ToolIcon(ToolGlyph glyph, QChar tag);
} // namespace vn::ui
