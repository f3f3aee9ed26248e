#pragma once

#include "draw/ViewDirection.h"
#include "gcode/PathSegment.h"

// Flattens a toolpath point onto the picture's plane for one view: u to the right, v up, both in mm. A lathe's top
// view puts its Z axis across and its X axis up, as a lathe's drawings do; every other view is the same for both.
class Projection
{
public:
    Projection(ViewDirection direction, bool lathe);

    struct Flat {
        float u;
        float v;
    };

    Flat operator()(const Point3f& point) const
    {
        return {m_ux * point.x + m_uy * point.y + m_uz * point.z, m_vx * point.x + m_vy * point.y + m_vz * point.z};
    }

private:
    float m_ux = 1, m_uy = 0, m_uz = 0;
    float m_vx = 0, m_vy = 1, m_vz = 0;
};
