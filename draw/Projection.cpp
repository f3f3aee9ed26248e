#include "draw/Projection.h"

#include <cmath>

Projection::Projection(ViewDirection direction, bool lathe)
{
    switch (direction) {
    case ViewDirection::Top:
        if (lathe) {
            m_ux = 0, m_uz = 1;
            m_vx = 1, m_vy = 0;
        }
        break;
    case ViewDirection::Front:
        m_vy = 0, m_vz = 1;
        break;
    case ViewDirection::Side:
        m_ux = 0, m_uy = 1;
        m_vy = 0, m_vz = 1;
        break;
    case ViewDirection::Oblique: {
        // Isometric: the three axes drawn 120 degrees apart, X to the lower right, Y to the upper right, Z up.
        const float across = float(std::sqrt(3.0) / 2);
        m_ux = across, m_uy = across;
        m_vx = -0.5f, m_vy = 0.5f, m_vz = 1;
        break;
    }
    }
}
