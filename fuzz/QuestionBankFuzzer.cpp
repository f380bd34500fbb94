// Feeds arbitrary bytes to the question-bank reader under the windows' layouts: no byte sequence
// may crash it, and a bank it accepts fits the window's capacities.
#include <cstddef>
#include <cstdint>

#include "activities/quiz/engine/QuestionBank.h"

using namespace korvel::quiz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QList<BankLayout> layouts{discussionBankLayout()};
    for (int set = 1; set <= 4; ++set)
        layouts.append(scriptureBankLayout(set));
    for (int topic = 1; topic <= 4; ++topic) {
        layouts.append(ticTacToeBankLayout(BankWindow::ScriptureTicTacToeWindow, topic));
        layouts.append(ticTacToeBankLayout(BankWindow::KnowledgeTicTacToeWindow, topic));
    }
    // One layout per input keeps the runs fast; the size picks it, so every layout gets its turn.
    const BankLayout& layout = layouts.at(qsizetype(size % std::size_t(layouts.size())));
    const BankReadResult result = readQuestionBankBytes(bytes, layout);
    if (!result.ok())
        return 0;
    if (result.sections.size() != layout.sectionCount())
        __builtin_trap();
    for (int s = 0; s < result.sections.size(); ++s) {
        if (result.sections.at(s).size() > layout.capacities.at(s))
            __builtin_trap();
    }
    QuestionBank bank(layout);
    bank.setSections(result.sections);
    return 0;
}
