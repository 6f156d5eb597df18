#pragma once

// A run observer that keeps every status text in order.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/runobserver.h"

namespace kubato::test {
class RecordingObserver : public RunObserver {
public:
    void status(std::string_view text) override
    {
        texts.emplace_back(text);
        if (onStatus) {
            onStatus(text);
        }
    }

    std::vector<std::string> texts;
    // Called with each text as it comes, for a test that looks at the job at that moment.
    std::function<void(std::string_view)> onStatus;
};

} // namespace kubato::test
