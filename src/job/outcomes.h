#pragma once

// What the windows learn from the job's steps, in a header of its own so that a window that
// shows an outcome needs no more of the job.

#include <string>

namespace kubato {

// The result of opening a file: when it cannot be read, error holds the text of the message
// box (Windows-1252) and the view stays empty. A file read in another character set than
// Windows-1252 and converted is told in notice, for a box or a line of its own.
struct OpenOutcome {
    bool ok = false;
    std::string error;
    std::string notice;
};

// The result of OK in the coordinate or triangle window. Not accepted: the message list holds
// the findings and the window stays open. Accepted: the count box is shown and the window
// closes.
struct CheckOutcome {
    bool accepted = false;
    std::string countCaption; // "Anzahl Koordinaten in DA30/45" or "Anzahl Dreiecke in DA58"
    std::string countText;    // the count, "%li"
};

} // namespace kubato
