/*
 * Chooses the port from the configured device: a "unix:" prefix selects the simulator, and
 * anything else selects spidev.
 */
#include "spiport.h"

#include "platformconfig.h"
#include "simulatorport.h"
#include "spidevport.h"

std::unique_ptr<SpiPort> SpiPort::create(const PlatformConfig &config)
{
    if (config.isSpiSimulator())
        return std::make_unique<SimulatorPort>(config.spiSimulatorSocket());
    return std::make_unique<SpidevPort>(config.spiDevice());
}
