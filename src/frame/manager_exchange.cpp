/*
 * Gives the manager exchange an empty body: calling it changes nothing.
 */
#include "frame/manager_exchange.h"

void manager_exchange() {}
