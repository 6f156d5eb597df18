#pragma once

// The look of the program's windows: silver backgrounds, the colours and fonts of text views,
// and the place of a window in the middle of the screen.

class QColor;
class QWidget;

namespace kubato {

class FixedTextView;

// Window and button background silver, as all the program's windows have.
void setSilverBackground(QWidget &widget);
// Text colour and background of a text view.
void setViewColours(QWidget &view, const QColor &text, const QColor &background);

// A text view in Courier New that shows its lines unwrapped with both scroll bars.
void makeFixedColumnView(FixedTextView &view, int pointSize);
// The grey example block above the text of a file window: Courier New 8, read-only.
void makeExampleView(FixedTextView &view);
// A view the user reads but does not edit: the keys that move through a text (arrows, page
// keys, Ctrl+Home, Ctrl+End) still move and select, as they do in an editor.
void makeReadOnlyView(FixedTextView &view);

// Puts a top-level window in the middle of the available area of its screen. A desktop
// without a window manager would otherwise leave it at the top-left corner.
void centreOnScreen(QWidget &window);

} // namespace kubato
