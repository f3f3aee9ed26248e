#pragma once

#include "gcode/Block.h"

// What a program shows of the machine it was written for, gathered block by block.
//
// Plain signs of a mill: a move along Y, tool length offsets (G43, G44, G49, H words), a tool change by M6. Plain
// signs of a lathe: G7, constant surface speed (G96), G50 with S, X or Z, U or W words, tool words of four digits
// (T0101: a turret station and its offset). Weaker, as both machines may have them: G17 or G19 and a Y word that
// moves nothing for a mill, G18 for a lathe. A plain sign weighs two weak ones.
// Each kind of sign counts once, however often it comes, and the heavier side wins; a program whose signs weigh as
// much on one side as on the other cannot be told. A program without any sign is a lathe's when it moves X or Z.
class MachineEvidence
{
public:
    enum class Verdict { Mill, Lathe, Uncertain };

    void gather(const Block& block);
    // The tool moved along Y: only the reader, which follows the positions, can tell.
    void sawYMotion() { m_millSigns |= kYMotion; }
    Verdict verdict() const;
    // The first line with a sign of a lathe; 0 when there is none.
    quint32 firstLatheLine() const { return m_firstLatheLine; }

private:
    // Plain signs in the low half, weak ones in the high half.
    enum MillSign : quint32 {
        kYMotion = 1,
        kToolLength = 2,
        kToolChange = 4,
        kMillPlane = 1u << 16,
        kYWord = 1u << 17
    };
    enum LatheSign : quint32 {
        kDiameterMode = 1,
        kSurfaceSpeed = 2,
        kSpeedClampOrShift = 4,
        kIncrementalAxes = 8,
        kTurretTool = 16,
        kLathePlane = 1u << 16,
    };
    static uint weight(quint32 signs);

    quint32 m_millSigns = 0;
    quint32 m_latheSigns = 0;
    quint32 m_firstLatheLine = 0;
    bool m_sawXorZ = false;
};
