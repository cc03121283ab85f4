/*
 * Copies a whole well record, then puts back the target's own exit point and penetration length.
 */
#include "model/records/Well.h"

WELL_CONFIG& WELL_CONFIG::assign(const WELL_CONFIG& source)
{
    const double xExit = dXPositionExit;
    const double yExit = dYPositionExit;
    const double zExit = dZPositionExit;
    const double penetration = dPenetrationLength;
    *this = source;
    dXPositionExit = xExit;
    dYPositionExit = yExit;
    dZPositionExit = zExit;
    dPenetrationLength = penetration;
    return *this;
}
