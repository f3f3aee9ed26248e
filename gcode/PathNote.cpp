#include "gcode/PathNote.h"

#include <QtGlobal>

const char* PathNote::sourceText(Kind kind)
{
    // Marked for lupdate under kTranslationContext; the reader keeps them in English, and only what shows them to
    // people translates them.
    switch (kind) {
    case Kind::CutterCompensation:
        return QT_TRANSLATE_NOOP("PathNote",
                                 "Cutter compensation (G41/G42): the programmed path is drawn, not the tool's centre.");
    case Kind::WorkOffset:
        return QT_TRANSLATE_NOOP("PathNote", "Work offsets (G54-G59) are not known here: the path is drawn in program "
                                             "coordinates.");
    case Kind::MachineCoordinates:
        return QT_TRANSLATE_NOOP("PathNote",
                                 "Moves in machine coordinates (G53) are drawn as if they were program coordinates.");
    case Kind::ReferenceReturn:
        return QT_TRANSLATE_NOOP("PathNote",
                                 "Reference returns (G28/G30) are drawn to the intermediate point and marked there.");
    case Kind::CoordinateShift:
        return QT_TRANSLATE_NOOP("PathNote",
                                 "Coordinate shifts (G92, G52, G50) are drawn so that the path stays unbroken.");
    case Kind::BlockDelete:
        //: The block delete switch is the machine's "/" (optional block skip) switch.
        return QT_TRANSLATE_NOOP("PathNote",
                                 "Lines starting with \"/\" are drawn as if the block delete switch were off.");
    case Kind::RotaryAxis:
        return QT_TRANSLATE_NOOP("PathNote", "Axes other than X, Y and Z are not drawn.");
    case Kind::NoFeedRate:
        return QT_TRANSLATE_NOOP("PathNote",
                                 "Some feed moves have no feed rate (F) and are left out of the estimated time.");
    case Kind::NoSpindleSpeed:
        return QT_TRANSLATE_NOOP("PathNote", "Some feed-per-revolution moves have no spindle speed (S) and are left "
                                             "out of the estimated time.");
    case Kind::MachineUncertain:
        return QT_TRANSLATE_NOOP("PathNote", "The program shows signs of a lathe as well as of a mill: it is drawn as "
                                             "a mill program.");
    }
    return "";
}

QString PathNote::describe(Kind kind)
{
    return QString::fromLatin1(sourceText(kind));
}
