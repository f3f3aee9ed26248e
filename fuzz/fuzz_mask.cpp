// What the operator types as a file mask, and any text shown as a path.
#include "FuzzCheck.h"

#include "state/WorkingState.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const QString text = QString::fromUtf8(InputBytes(data, size));

    WorkingState state;
    state.SetFileMask(text);
    // Even an empty text must store a non-empty mask, and every store raises MaskChanged.
    Require(!state.GetFileMask().isEmpty() && state.MaskChanged, "every stored mask is set and marked changed");
    if (!text.isEmpty()) {
        // Normalising may add one star at the front or one at the back, never both and nothing
        // else.
        const QString mask = NormaliseFileMask(text);
        Require(mask == text || mask == u'*' + text || mask == text + u'*',
                "a mask only ever gains one leading or trailing star");
        Require(mask == state.GetFileMask(), "storing a mask normalises it");
    }

    const QString shown = PathForDisplay(text);
    // Each backslash gains a blank after it, so a text with three backslashes shows three
    // characters longer.
    Require(shown.size() == text.size() + text.count(u'\\'), "one blank after every backslash");
    QString undone = shown;
    // Taking those blanks out again must give back the text exactly.
    Require(undone.replace(QStringLiteral("\\ "), QStringLiteral("\\")) == text, "nothing else changes");

    const QString path = AddTrailingBackslash(text);
    Require(text.isEmpty() ? path.isEmpty() : path.endsWith(u'\\') && path.startsWith(text),
            "a path keeps its text and ends with a backslash");
    // An empty text, or one already ending in a backslash, keeps its length; any other gains
    // exactly one character.
    Require(path.size() - text.size() == (text.isEmpty() || text.endsWith(u'\\') ? 0 : 1),
            "at most one backslash is added");
    return 0;
}
