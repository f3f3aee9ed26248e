#include "gcode/SkippedLine.h"

#include <QtGlobal>

const char* SkippedLine::sourceText(Reason reason)
{
    // Marked for lupdate under kTranslationContext; the reader keeps them in English, and only what shows them to
    // people translates them.
    switch (reason) {
    case Reason::Macro:
        return QT_TRANSLATE_NOOP("SkippedLine", "macro statement");
    case Reason::SubprogramCall:
        return QT_TRANSLATE_NOOP("SkippedLine", "subprogram call");
    case Reason::LatheCycle:
        return QT_TRANSLATE_NOOP("SkippedLine", "lathe cycle in a form not followed");
    case Reason::UnknownCode:
        return QT_TRANSLATE_NOOP("SkippedLine", "unknown G code");
    case Reason::Unreadable:
        //: A line of the program that could not be read as G-code.
        return QT_TRANSLATE_NOOP("SkippedLine", "unreadable");
    case Reason::ImpossibleArc:
        return QT_TRANSLATE_NOOP("SkippedLine", "impossible arc");
    case Reason::TooManyRepeats:
        //: A drilling cycle's repeat count (L or K) beyond what is drawn.
        return QT_TRANSLATE_NOOP("SkippedLine", "too many repeats");
    case Reason::TooManyTurns:
        //: A helix of more turns than is drawn.
        return QT_TRANSLATE_NOOP("SkippedLine", "too many turns");
    case Reason::IncompleteCycle:
        return QT_TRANSLATE_NOOP("SkippedLine", "cycle without its depth");
    case Reason::UnknownMotion:
        return QT_TRANSLATE_NOOP("SkippedLine", "motion mode not followed");
    case Reason::EndInMacroBlock:
        return QT_TRANSLATE_NOOP("SkippedLine", "program end inside a macro block");
    case Reason::ProfileNotFound:
        //: P and Q are the G-code words naming the first and last block of a lathe cycle's profile.
        return QT_TRANSLATE_NOOP("SkippedLine", "cycle's P or Q block not found");
    case Reason::ProfileNotFollowed:
        return QT_TRANSLATE_NOOP("SkippedLine", "cycle's profile not followed");
    case Reason::TooManyPasses:
        //: A lathe cycle of more passes than is drawn.
        return QT_TRANSLATE_NOOP("SkippedLine", "too many passes");
    }
    return "";
}

QString SkippedLine::describe(Reason reason)
{
    return QString::fromLatin1(sourceText(reason));
}
