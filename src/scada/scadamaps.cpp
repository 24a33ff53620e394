/*
 * Builds the register map for a SCADA protocol type and stamps that type on it; unknown types
 * yield nullptr.
 */
#include "scadamaps.h"

#include "scada_dno.h"
#include "scada_region2000.h"
#include "scada_region30.h"
#include "scada_rivade.h"
#include "scada_telescop.h"
#include "scada_vazozuvazovazo.h"
#include "scada_velmora.h"
#include "scada_vozavu.h"
#include "scada_vurizazud.h"
#include "scada_zozozud_irozor.h"

namespace {

// Picks the map class for a type without setting the type on the result; several types can share
// one class.
Scada *buildMap(int protocolType, Parameters *parameters, SpiDriver *link)
{
    switch (protocolType) {
    case 1:
        return new ScadaVelmora(parameters, link);
    // Types 2, 8 and 12 all get a ScadaRegion30 map.
    case 2:
    case 8:
    case 12:
        return new ScadaRegion30(parameters, link);
    case 3:
        return new ScadaRegion2000(parameters, link);
    case 4:
        return new ScadaTelescop(parameters, link);
    case 5:
        return new ScadaVozavu(parameters, link);
    case 6:
        return new ScadaVurizazud(parameters, link);
    case 7:
        return new ScadaVazozuvazovazo(parameters, link);
    case 9:
        return new ScadaRiVade(parameters, link);
    case 10:
        return new ScadaZozozudIrozor(parameters, link);
    case 11:
        return new ScadaDno(parameters, link);
    // Any other value, such as 0 or 13, has no map.
    default:
        return nullptr;
    }
}

} // namespace

Scada *createScadaMap(int protocolType, Parameters *parameters, SpiDriver *link)
{
    Scada *map = buildMap(protocolType, parameters, link);
    // The requested type is set only on a built map, so a map built for type 8 carries 8 even
    // though its class also serves 2 and 12.
    if (map)
        map->setProtocolType(protocolType);
    return map;
}
