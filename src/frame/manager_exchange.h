// The exchange with the manager program through its shared block, once per active update.
#pragma once

void manager_exchange();
