#pragma once

#include <QString>

// Something the picture shows differently from the machine, said once per kind at the first line it happens on.
struct PathNote {
    enum class Kind : quint8 {
        CutterCompensation, // G41/G42: the programmed path is drawn, not the tool's centre
        WorkOffset,         // G54-G59 (and G54.1, G59.x): drawn in program coordinates, offsets unknown
        MachineCoordinates, // G53: machine coordinates drawn as program coordinates
        ReferenceReturn,    // G28/G30: drawn to the intermediate point; the return itself is marked, not drawn
        CoordinateShift,    // G92, G52 (G50 X/Z on a lathe): later moves drawn shifted so the path stays unbroken
        BlockDelete,        // "/" blocks drawn as if the block delete switch is off
        RotaryAxis,         // A, B or C words (U, V, W on a mill): axes beyond X, Y and Z are not drawn
        NoFeedRate,         // feed moves before any F: left out of the time estimate
        NoSpindleSpeed,     // feed per revolution with no S: those moves are left out of the time estimate
        MachineUncertain,   // as many signs of a lathe as of a mill: drawn as a mill program; at the first lathe sign
    };

    quint32 line = 0; // 1-based, the first line it happened on
    Kind kind = Kind::CutterCompensation;

    // The context the notes are marked for translation in; the reader never translates them itself.
    static constexpr const char* kTranslationContext = "PathNote";
    // One sentence for the operator, in English: what --json writes. A display translates it with
    // QCoreApplication::translate(kTranslationContext, sourceText(kind)).
    static const char* sourceText(Kind kind);
    static QString describe(Kind kind);
};
