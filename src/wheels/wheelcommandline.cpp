#include "wheels/wheelcommandline.h"

namespace numora {

int RunWheelCommand(const GameDefinition& game, const WheelCommand& command, QTextStream& out,
                    QTextStream& err) {
    if (const std::optional<QString> problem = WheelRequestProblem(game, command.Request)) {
        err << *problem << '\n';
        return 2;
    }
    WheelSearchOptions options;
    if (command.Seconds)
        options.Seconds = *command.Seconds;
    options.Seed = command.Seed;
    const WheelOutcome outcome = MakeWheel(game, command.Request, options);
    if (!outcome.Made) {
        err << outcome.Problem << '\n';
        return 1;
    }
    for (const Ticket& ticket : outcome.Made->Tickets)
        out << TicketText(game, ticket) << '\n';
    out << WheelSummary(*outcome.Made) << '\n';
    return 0;
}

} // namespace numora
