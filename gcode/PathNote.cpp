#include "gcode/PathNote.h"

QString PathNote::describe(Kind kind)
{
    switch (kind) {
    case Kind::CutterCompensation:
        return QStringLiteral("Cutter compensation (G41/G42): the programmed path is drawn, not the tool's centre.");
    case Kind::WorkOffset:
        return QStringLiteral("Work offsets (G54-G59) are not known here: the path is drawn in program coordinates.");
    case Kind::MachineCoordinates:
        return QStringLiteral("Moves in machine coordinates (G53) are drawn as if they were program coordinates.");
    case Kind::ReferenceReturn:
        return QStringLiteral("Reference returns (G28/G30) are drawn to the intermediate point and marked there.");
    case Kind::CoordinateShift:
        return QStringLiteral("Coordinate shifts (G92, G52, G50) are drawn so that the path stays unbroken.");
    case Kind::BlockDelete:
        return QStringLiteral("Lines starting with \"/\" are drawn as if the block delete switch were off.");
    case Kind::RotaryAxis:
        return QStringLiteral("Axes other than X, Y and Z are not drawn.");
    case Kind::NoFeedRate:
        return QStringLiteral("Some feed moves have no feed rate (F) and are left out of the estimated time.");
    case Kind::NoSpindleSpeed:
        return QStringLiteral("Some feed-per-revolution moves have no spindle speed (S) and are left out of the "
                              "estimated time.");
    case Kind::MachineUncertain:
        return QStringLiteral("The program shows signs of a lathe as well as of a mill: it is drawn as a mill "
                              "program.");
    }
    return {};
}
