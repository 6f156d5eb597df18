#pragma once

#include "ui/lists/listform.h"

namespace kubato {

// The horizon-comparison window: the comparison list of the last run, to read, print and
// copy like the result list.
class TVerglForm : public TListForm {
    Q_OBJECT

public:
    TVerglForm(const TextList &comparison, PrintDialog &printDialog, const Clock &clock,
               QWidget *parent = nullptr);

private:
    static ListWindowParameters parameters();
};

} // namespace kubato
