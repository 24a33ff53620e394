#pragma once

class Parameters;
class Scada;
class SpiDriver;

// The register map of a SCADA protocol type (parameter 578), not yet
// started; nullptr for the types without SCADA service. The caller owns it.
Scada *createScadaMap(int protocolType, Parameters *parameters, SpiDriver *link);
