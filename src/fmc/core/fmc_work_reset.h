// The start-up reset of the FMC's route-dependent work records.
#pragma once

// Empties the FMC's route-dependent work records and prediction markers; called once at start-up, after the
// loaders.
void reset_fmc_work_records();
