#pragma once

#include <QString>

// A line the reader did not follow. The toolpath goes on from where the tool was before it, as if the line were not
// there. The text is the line as written, cut to at most kMaxText characters.
struct SkippedLine {
    // Why the line was not followed.
    enum class Reason : quint8 {
        Macro,              // "#", "[", "]" or a macro statement (IF, WHILE, GOTO, ...)
        SubprogramCall,     // M98, G65, G66
        LatheCycle,         // a lathe cycle in a form the reader does not follow (a one-block G71, another dialect's)
        UnknownCode,        // a G code the reader does not know
        Unreadable,         // a letter without a number, a number without a letter, or a character G-code does not use
        ImpossibleArc,      // an arc whose end is not on its circle, an R too short for its chord, a zero radius
        TooManyRepeats,     // a drilling cycle's repeat count beyond what the reader draws
        TooManyTurns,       // a helix of more turns than a segment holds
        IncompleteCycle,    // a cycle that was never given its depth (or, on a lathe, its first block)
        UnknownMotion,      // axis words in a motion mode the reader does not follow (G5.2, G33, G38.2, ...)
        EndInMacroBlock,    // M2, M30 or M99 inside a macro if or loop, which may or may not run
        ProfileNotFound,    // a lathe cycle's P or Q block is not in the text
        ProfileNotFollowed, // a lathe cycle's profile has a block the reader does not follow there, or a shape the
                            // cycle does not take (a type I profile going in and out)
        TooManyPasses,      // a lathe cycle of more passes than the reader draws
    };
    static constexpr int kMaxText = 120;

    quint32 line = 0; // 1-based
    Reason reason = Reason::Unreadable;
    QString text;

    // The context the reasons are marked for translation in; the reader never translates them itself.
    static constexpr const char* kTranslationContext = "SkippedLine";
    // A few words for the operator, in English: what --json writes. A display translates it with
    // QCoreApplication::translate(kTranslationContext, sourceText(reason)).
    static const char* sourceText(Reason reason);
    static QString describe(Reason reason);
};
