#include "wheels/wheelticketcommandline.h"

#include "tickets/ticketcommandline.h"
#include "wheels/wheelcommandline.h"

namespace numora {

bool IsWheelOrTicketCommand(const QStringList& arguments) {
    return IsWheelCommand(arguments) || IsCheckTicketsCommand(arguments);
}

int RunWheelOrTicketCommand(const GameDefinition& game, const QStringList& arguments, const QDir& dir,
                            QTextStream& out, QTextStream& err) {
    if (IsWheelCommand(arguments) && IsCheckTicketsCommand(arguments)) {
        err << "Choose one of --wheel and --check-tickets.\n";
        return 2;
    }
    if (IsWheelCommand(arguments))
        return RunWheelCommand(game, arguments, out, err);
    return RunCheckTicketsCommand(game, arguments, dir, out, err);
}

} // namespace numora
