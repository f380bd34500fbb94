#include "TextPrinter.h"

#include "platform/PrintModule.h"

namespace korvel {

namespace {

// The module's printer, made at the first use; without the module it is a printer that cannot
// be reached.
class ModuleTextPrinter : public TextPrinter {
public:
    explicit ModuleTextPrinter(QString pdfPath) : m_pdfPath(std::move(pdfPath)) {}

    bool setFontName(const QString& name) override
    {
        return printer() && printer()->setFontName(name);
    }
    QString fontName() const override { return printer() ? printer()->fontName() : QString(); }
    bool setFontSize(double points) override { return printer() && printer()->setFontSize(points); }
    double currentX() const override { return printer() ? printer()->currentX() : 0; }
    double currentY() const override { return printer() ? printer()->currentY() : 0; }
    bool setCurrentX(double twips) override { return printer() && printer()->setCurrentX(twips); }
    bool setCurrentY(double twips) override { return printer() && printer()->setCurrentY(twips); }
    double textWidth(const QString& text) override
    {
        return printer() ? printer()->textWidth(text) : 0;
    }
    double printableWidth() override { return printer() ? printer()->printableWidth() : 0; }
    bool printLine(const QString& text) override { return printer() && printer()->printLine(text); }
    bool endDocument() override { return printer() && printer()->endDocument(); }

private:
    TextPrinter* printer() const
    {
        if (!m_printer) {
            if (const PrintModule* module = printModule())
                m_printer = module->textPrinter(m_pdfPath);
        }
        return m_printer.get();
    }

    QString m_pdfPath;
    mutable std::unique_ptr<TextPrinter> m_printer;
};

} // namespace

std::unique_ptr<TextPrinter> makeQtTextPrinter(const QString& pdfPath)
{
    return std::make_unique<ModuleTextPrinter>(pdfPath);
}

} // namespace korvel
