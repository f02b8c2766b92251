// Power and failure of both FMCs (records in fmc/core/fmc_cdu.h).
#pragma once

// An FMC is powered with its bus and breaker, and failed when unpowered or by its failure.
void fmc_power_update();
