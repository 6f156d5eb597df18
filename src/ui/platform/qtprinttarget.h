/*
 * Declares the print target that owns a QPrinter and paints on it with one QPainter, keeping the
 * chosen font between calls.
 */
#pragma once

#include <QFont>
#include <QPainter>

#include <memory>

#include "platform/printtarget.h"

class QPrinter;

namespace kubato {

// A printer chosen in the print dialog, painted on with QPainter in printer pixels.
class QtPrintTarget : public PrintTarget {
public:
    explicit QtPrintTarget(std::unique_ptr<QPrinter> printer);
    ~QtPrintTarget() override;

    void setJobName(std::string_view name) override;
    void setFont(std::string_view family, int pointSize) override;
    int verticalDpi() const override;
    int pageWidth() const override;
    int pageHeight() const override;
    int textWidth(std::string_view text) const override;
    void beginDocument() override;
    void newPage() override;
    void textAt(int x, int y, std::string_view text) override;
    void line(int x1, int y1, int x2, int y2) override;
    void picture(int x, int y, int width, int height, std::span<const std::uint32_t> pixels,
                 int pixelsWide) override;
    void endDocument() override;

private:
    // Owned here. The painter paints on it between beginDocument and endDocument.
    std::unique_ptr<QPrinter> mPrinter;
    QPainter mPainter;
    // The font from the last setFont call, applied to the painter when painting begins.
    QFont mFont;
};

} // namespace kubato
