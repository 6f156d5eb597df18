#pragma once

namespace kubato {

// A calendar day as the list heads print it.
struct Date {
    int day = 1;
    int month = 1;
    int year = 2000;
};

} // namespace kubato
