#include "gcode/SkippedLine.h"

QString SkippedLine::describe(Reason reason)
{
    switch (reason) {
    case Reason::Macro:
        return QStringLiteral("macro statement");
    case Reason::SubprogramCall:
        return QStringLiteral("subprogram call");
    case Reason::LatheCycle:
        return QStringLiteral("lathe cycle in a form not followed");
    case Reason::UnknownCode:
        return QStringLiteral("unknown G code");
    case Reason::Unreadable:
        return QStringLiteral("unreadable");
    case Reason::ImpossibleArc:
        return QStringLiteral("impossible arc");
    case Reason::TooManyRepeats:
        return QStringLiteral("too many repeats");
    case Reason::TooManyTurns:
        return QStringLiteral("too many turns");
    case Reason::IncompleteCycle:
        return QStringLiteral("cycle without its depth");
    case Reason::UnknownMotion:
        return QStringLiteral("motion mode not followed");
    case Reason::EndInMacroBlock:
        return QStringLiteral("program end inside a macro block");
    case Reason::ProfileNotFound:
        return QStringLiteral("cycle's P or Q block not found");
    case Reason::ProfileNotFollowed:
        return QStringLiteral("cycle's profile not followed");
    case Reason::TooManyPasses:
        return QStringLiteral("too many passes");
    }
    return {};
}
