#include "gcode/MachineEvidence.h"

#include <QtAlgorithms>

namespace {

// A lathe's tool word names the turret station and its offset in two digits each; a mill's names the tool alone.
constexpr int kTurretToolDigits = 4;
constexpr quint32 kPlainSigns = 0xFFFF;

constexpr quint32 kLatheAxisWords = Block::bit('X') | Block::bit('Z') | Block::bit('U') | Block::bit('W');
constexpr quint32 kIncrementalWords = Block::bit('U') | Block::bit('W');
constexpr quint32 kClampOrShiftWords = kLatheAxisWords | Block::bit('S');

} // namespace

void MachineEvidence::gather(const Block& block)
{
    m_sawXorZ = m_sawXorZ || block.hasAny(kLatheAxisWords);
    if (block.has('Y'))
        m_millSigns |= kYWord;
    if (block.has('H'))
        m_millSigns |= kToolLength;
    if (block.hasM(6))
        m_millSigns |= kToolChange;
    quint32 lathe = 0;
    if (block.hasAny(kIncrementalWords))
        lathe |= kIncrementalAxes;
    if (block.has('T') && block.toolDigits == kTurretToolDigits)
        lathe |= kTurretTool;
    for (int i = 0; i < block.gCount; ++i) {
        switch (block.gCodes[i]) {
        case 170:
        case 190:
            m_millSigns |= kMillPlane;
            break;
        case 430:
        case 440:
        case 490:
            m_millSigns |= kToolLength;
            break;
        case 70:
            lathe |= kDiameterMode;
            break;
        case 180:
            lathe |= kLathePlane;
            break;
        case 500:
            // On a mill G50 cancels scaling and takes no S, X or Z.
            if (block.hasAny(kClampOrShiftWords))
                lathe |= kSpeedClampOrShift;
            break;
        case 960:
            lathe |= kSurfaceSpeed;
            break;
        default:
            break;
        }
    }
    if (lathe != 0 && m_firstLatheLine == 0)
        m_firstLatheLine = block.line;
    m_latheSigns |= lathe;
}

uint MachineEvidence::weight(quint32 signs)
{
    return 2 * qPopulationCount(signs & kPlainSigns) + qPopulationCount(signs & ~kPlainSigns);
}

MachineEvidence::Verdict MachineEvidence::verdict() const
{
    // A Y word counts once, as the move along Y when it makes one.
    const quint32 millSigns = (m_millSigns & kYMotion) != 0 ? m_millSigns & ~quint32(kYWord) : m_millSigns;
    const uint mill = weight(millSigns);
    const uint lathe = weight(m_latheSigns);
    if (mill > lathe)
        return Verdict::Mill;
    if (lathe > mill)
        return Verdict::Lathe;
    if (mill > 0)
        return Verdict::Uncertain;
    return m_sawXorZ ? Verdict::Lathe : Verdict::Mill;
}
