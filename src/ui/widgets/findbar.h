#pragma once

// The bar along the bottom edge of a fixed-column text view: "Suchen nach:" finds the next
// place of a text after the caret (Enter and F3 go on to the next, the bar tells when there is
// none), "Gehe zu Zeile:" brings a line into sight. Escape closes it and gives the view the
// focus back.

#include <QFrame>

#include <string>

class QLabel;
class QLineEdit;

namespace kubato {

class FixedTextView;

class FindBar : public QFrame {
    Q_OBJECT

public:
    // Lies over the bottom lines of view, hidden until opened.
    explicit FindBar(FixedTextView &view);

    void openFind();
    void openGoTo();
    // The next hit of the text last searched for (the bar opens when there is none yet).
    void findAgain();
    void dismiss();
    // Places the bar along the bottom edge of the view's viewport.
    void place();

    QLineEdit *field() const { return mField; }
    // The bar's note ("Nicht gefunden"), empty while it is closed.
    QString note() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Mode { Find, GoTo };

    void open(Mode mode);
    void entered();

    FixedTextView &mView;
    QLabel *mLabel = nullptr;
    QLineEdit *mField = nullptr;
    QLabel *mNote = nullptr;
    Mode mMode = Mode::Find;
    std::string mLastFind;
};

} // namespace kubato
