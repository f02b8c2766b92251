// Whether an autopilot channel is engaged, as low as the systems that ask (the flight director's bus
// transfer) and the autoflight and MCP above them.
#pragma once

bool ap_engaged();      // CMD A, CWS A, CMD B or CWS B
bool cmd_engaged();     // CMD A or CMD B
